/*
 * Keeps running averages of bricks sold, of sand shortage and of full stations, and names the link
 * that holds the chain up. The listener adds up sales between updates, and Update turns them into
 * a rate.
 */
#include "drive/player/ChainGauge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/areas/machine/MachineMgr.h"
#include "platform/core/Time.h"

namespace pebblor {
namespace {

constexpr double kMemorySeconds = 60;
// A link that holds the chain up for less of the time than this goes unnoticed.
constexpr double kNoticedShare = 0.15;

double FullShare(MachineInfo& machine) {
  const int stations = machine.GetLv(MachineDataType::MachineLv);
  double full = 0;
  for (int index = 0; index < stations; ++index) {
    const StationInfo& station = *machine.GetStation(index);
    full += station.CurItemCount() >= station.MaxCount();
  }
  return full / stations;
}

}  // namespace

ChainGauge::ChainGauge() : m_lastTime(Time::Now()) {
  m_listeners.Add(SendType::AddOrder, [this](int bricks) { m_bricksSold += bricks; });
}

void ChainGauge::Update() {
  const double seconds = Time::Now() - m_lastTime;
  if (seconds <= 0) return;
  m_lastTime = Time::Now();
  // The weight follows the time passed, so the frame rate hardly matters: 1/60 s gives about
  // 0.0003, and 60 s about 0.63.
  const double weight = 1 - std::exp(-seconds / kMemorySeconds);
  MachineInfo& machine = *MachineMgr::Instance().CurInfo();
  m_bricksPerSecond = std::lerp(m_bricksPerSecond, std::exchange(m_bricksSold, 0) / seconds, weight);
  const bool starved = machine.SandCount() < MachineInfo::kPerProductBrickCount;
  m_starved = std::lerp(m_starved, starved ? 1. : 0., weight);
  // While sand is short, full stations are not held against the forklifts.
  m_full = std::lerp(m_full, starved ? 0. : FullShare(machine), weight);
}

ChainLink ChainGauge::Bottleneck() const {
  // With both averages under 0.15 the machine itself is the limit.
  if (std::max(m_full, m_starved) < kNoticedShare) return ChainLink::Machine;
  return m_full > m_starved ? ChainLink::Forklifts : ChainLink::Sand;
}

}  // namespace pebblor
