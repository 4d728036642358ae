#pragma once

#include <span>
#include <vector>

#include "model/areas/AreaInfo.h"
#include "model/areas/mining/MiningFactoryBuildingInfo.h"
#include "model/areas/mining/MiningFactoryStationInfo.h"

namespace pebblor {

// A world's mining factory. Once bought it makes gems out of nothing, on one station for each machine level.
class MiningFactoryInfo final : public AreaInfo {
 public:
  static constexpr AreaType kType = AreaType::MiningFactory;
  // In diamonds.
  static constexpr double kUnlockCost = 1000;

  explicit MiningFactoryInfo(int worldID);

  bool IsUnlock() const { return m_isUnlock; }
  bool CanUnlock() const;
  // The caller tests CanUnlock.
  void Unlock();

  // There is one for every level that the factory can reach; null beyond them.
  MiningFactoryStationInfo* GetStation(int id);
  std::span<MiningFactoryBuildingInfo> BuildingList() { return m_buildingList; }

  // Sells gems. The result leaves out double income and OfflineMgr::Profit; the payment does not.
  double Gain(int count);

  void Update();
  // Nothing else writes the stations' gems.
  void SaveData() const;

 private:
  Saved<bool> m_isUnlock;
  std::vector<MiningFactoryStationInfo> m_stationList;
  std::vector<MiningFactoryBuildingInfo> m_buildingList;
  float m_curTime = 0;
};

}  // namespace pebblor
