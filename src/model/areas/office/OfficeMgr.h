#pragma once

#include "model/areas/AreaMgr.h"

namespace pebblor {

// A world's office: the price of a brick, and the speed of trucks and forklifts.
class OfficeInfo final : public AreaInfo {
 public:
  static constexpr AreaType kType = AreaType::Office;

  explicit OfficeInfo(int worldID);
};

// The offices of all worlds.
class OfficeMgr final : public AreaMgr<OfficeMgr, OfficeInfo> {
 public:
  // Sells bricks in the current world. The result leaves out double income and OfflineMgr::Profit; the payment does
  // not.
  double Gain(int count);
  // The trucks' advert boost is running.
  bool TruckSpeedUp() const { return m_truckSpeedUp; }

 private:
  void InitMsg() override;

  bool m_truckSpeedUp = false;
};

}  // namespace pebblor
