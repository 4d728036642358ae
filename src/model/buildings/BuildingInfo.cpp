/*
 * Moves a site from locked to bought, road built and complete, and saves its step along with one
 * flag for each building. Unlock pays and takes the first step, the next CompleteBuilding call
 * builds the road, and later calls set flags until all those known to the site are set. A flag
 * becomes known when its building is first asked about, so the set grows with the calls made.
 */
#include "model/buildings/BuildingInfo.h"

#include <algorithm>

#include "model/SavedLimits.h"
#include "model/buildings/RefSite.h"
#include "model/currency/CurrencyMgr.h"
#include "model/orders/OrderMgr.h"

namespace pebblor {
namespace {

// Each site costs this much gold more than the one before it.
constexpr double kCostPerSite = 1000;
constexpr float kPercent = 100;

}  // namespace

BuildingInfo::BuildingInfo(int worldID, int index) : m_worldID(worldID), m_index(index) {
  // The first step is also the lower bound, so a saved kLocked reads as kBought for site 0.
  const int firstStep = index == 0 ? kBought : kLocked;
  m_buildingStep = Clamped(Saved(Format("{0}_BuildingStep_{1}", worldID, index), firstStep), firstStep, kComplete);
}

double BuildingInfo::GetUnlockCost() const { return (m_index + 1) * kCostPerSite; }

bool BuildingInfo::CanUnlock() const { return CurrencyMgr::Instance().GetCoin() >= GetUnlockCost(); }

void BuildingInfo::Unlock() {
  CurrencyMgr::Instance().AddCoin(-GetUnlockCost());
  StepUp();
  // The offer made when the last site was finished was sized for that one.
  OrderInfo* order = OrderMgr::Instance().GetOrderInfo(m_worldID);
  // Orders in a state other than Idle are left alone.
  if (order && order->State() == OrderState::Idle) order->RandomOrder();
}

void BuildingInfo::StepUp() {
  if (!IsComplete()) m_buildingStep += 1;
}

bool BuildingInfo::CheckBuildingComplete(int buildingID) { return CompleteFlag(buildingID); }

void BuildingInfo::CompleteBuilding(int buildingID) {
  if (!IsRoadUnlock()) {
    StepUp();
    return;
  }
  CompleteFlag(buildingID) = true;
  if (std::ranges::all_of(m_completeFlags, [](const auto& flag) { return flag.second.Get(); })) StepUp();
}

float BuildingInfo::OrderShare() const {
  const auto& rows = RefSite::CacheMap();
  if (rows.empty()) return 1;
  // The table counts sites from 1 and m_index from 0. A site without a row takes the last row's
  // share, and 80 percent there becomes 0.8.
  const RefSite* row = RefSite::Find(m_index + 1);
  return static_cast<float>((row ? *row : rows.back().second).orderShare) / kPercent;
}

Saved<bool>& BuildingInfo::CompleteFlag(int buildingID) {
  const auto [flag, isNew] = m_completeFlags.try_emplace(buildingID);
  // The saved value is read once, when the entry is created; later calls return the same entry.
  if (isNew) flag->second.Load(Format("{0}_BuildingComplete_{1}_{2}", m_worldID, m_index, buildingID));
  return flag->second;
}

}  // namespace pebblor
