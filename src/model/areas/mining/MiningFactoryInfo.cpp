/*
 * Runs one world's gem production and its purchase with diamonds. Update gathers time once the
 * factory is bought, and each full cycle gives one gem to every station within the machine level.
 * Gems wait in the stations, and Gain turns a given count into money without touching those piles.
 */
#include "model/areas/mining/MiningFactoryInfo.h"

#include "framework/bus/Send.h"
#include "model/ads/QelAdMgr.h"
#include "model/areas/mining/RefMiningFactory.h"
#include "model/currency/CurrencyMgr.h"
#include "model/currency/Sale.h"
#include "platform/core/Time.h"

namespace pebblor {
namespace {

constexpr int kBuildCount = 2;
// Seconds without a speed bonus.
constexpr float kCycleTime = 5;

}  // namespace

MiningFactoryInfo::MiningFactoryInfo(int worldID)
    : AreaInfo(kType, worldID, RefMiningFactory::Rows()), m_isUnlock(GetSaveKey("MiningFactoryUnlock")) {
  for (int i = 0; i < kBuildCount; ++i) m_buildingList.emplace_back(worldID, i);
  // Stations are built up to the top level at once, so a new machine level needs no new station,
  // only the test in Update.
  for (int i = 0; i < TopLv(MiningFactoryType::MachineLv); ++i) m_stationList.emplace_back(worldID, i);
}

bool MiningFactoryInfo::CanUnlock() const { return CurrencyMgr::Instance().Diamond() >= kUnlockCost; }

void MiningFactoryInfo::Unlock() {
  CurrencyMgr::Instance().AddDiamond(-kUnlockCost);
  m_isUnlock = true;
  Send::SendMsg(SendType::MiningFactoryUnlock);
  QelAdMgr::Instance().TrackEvent(Format("MiningFactoryUnlock:{0}", WorldID()));
}

MiningFactoryStationInfo* MiningFactoryInfo::GetStation(int id) {
  return id >= 0 && id < std::ssize(m_stationList) ? &m_stationList[id] : nullptr;
}

double MiningFactoryInfo::Gain(int count) { return Sell(GetValue(MiningFactoryType::MinePrice), count); }

void MiningFactoryInfo::Update() {
  if (!IsUnlock()) return;
  // A stat of 0.5 runs the clock at 1.5 times, so a cycle takes 5 / 1.5, about 3.3 s.
  m_curTime += Time::Delta() * (GetValue(MiningFactoryType::ProductSpeed) + 1);
  if (m_curTime < kCycleTime) return;
  // Time beyond the cycle is dropped, so one call never makes more than one gem for each station.
  m_curTime = 0;
  for (MiningFactoryStationInfo& station : m_stationList) {
    if (station.Index() < GetLv(MiningFactoryType::MachineLv)) station.AddItem();
  }
}

void MiningFactoryInfo::SaveData() const {
  for (const MiningFactoryStationInfo& station : m_stationList) station.SaveData();
}

}  // namespace pebblor
