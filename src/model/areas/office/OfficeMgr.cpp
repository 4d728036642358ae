/*
 * Sells bricks at the current world's price, or for 0 when it has no office, and keeps the trucks'
 * boost flag up to date through FollowBoost.
 */
#include "model/areas/office/OfficeMgr.h"

#include "model/areas/office/RefOffice.h"
#include "model/currency/Sale.h"

namespace pebblor {

OfficeInfo::OfficeInfo(int worldID) : AreaInfo(kType, worldID, RefOffice::Rows()) {}

double OfficeMgr::Gain(int count) {
  const OfficeInfo* office = CurInfo();
  return office ? Sell(office->GetValue(OfficeDataType::BrickPrice), count) : 0;
}

void OfficeMgr::InitMsg() {
  AreaMgr::InitMsg();
  FollowBoost(ADUpType::TruckUp, m_truckSpeedUp);
}

}  // namespace pebblor
