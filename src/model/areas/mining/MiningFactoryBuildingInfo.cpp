/*
 * Loads an ornament's level and raises it for diamonds. LvUp charges without looking at the
 * balance, so CanLvUp has to come first.
 */
#include "model/areas/mining/MiningFactoryBuildingInfo.h"

#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/currency/CurrencyMgr.h"

namespace pebblor {

MiningFactoryBuildingInfo::MiningFactoryBuildingInfo(int worldID, int index)
    : m_lv(LoadCount(Format("{0}_MFBuilding_{1}_Lv", worldID, index))) {}

bool MiningFactoryBuildingInfo::CanLvUp() const { return CurrencyMgr::Instance().Diamond() >= GetCost(); }

void MiningFactoryBuildingInfo::LvUp() {
  CurrencyMgr::Instance().AddDiamond(-GetCost());
  m_lv += 1;
  // Sent last, so listeners read the new level.
  Send::SendMsg(SendType::MiningFactoryBuildingUpgrade);
}

}  // namespace pebblor
