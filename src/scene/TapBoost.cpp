/*
 * Times a boost: Start resets the clock and Update adds frame time until the second is full.
 */
#include "scene/TapBoost.h"

#include "framework/bus/Send.h"
#include "model/missions/MissionTypes.h"
#include "model/worlds/WorldMgr.h"
#include "platform/core/Time.h"

namespace pebblor {
namespace {

constexpr float kMaxSpeedUpTime = 1;

}  // namespace

void TapBoost::Start() {
  m_curTime = 0;
  // `exchange` returns the old state, so a tap during a boost restarts the clock without reporting
  // a new beginning.
  if (!std::exchange(m_running, true)) m_onChange();
}

void TapBoost::Press() {
  Start();
  Send::SendMsg(SendType::MissionValueAdd, MissionType::ClickAcc, 1.0, WorldMgr::Instance().CurWorldID());
}

void TapBoost::Update() {
  if (!m_running) return;
  m_curTime += Time::Delta();
  if (m_curTime < kMaxSpeedUpTime) return;
  m_running = false;
  m_onChange();
}

}  // namespace pebblor
