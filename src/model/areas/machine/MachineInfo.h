#pragma once

#include <vector>

#include "model/areas/AreaInfo.h"
#include "model/areas/machine/StationInfo.h"

namespace pebblor {

// A world's brick machine: it turns the sand in its store into bricks on one station for each machine level.
class MachineInfo final : public AreaInfo {
 public:
  static constexpr AreaType kType = AreaType::Machine;
  // Sand used and bricks made by one station in one cycle.
  static constexpr int kPerProductBrickCount = 2;

  explicit MachineInfo(int worldID);

  int SandCount() const { return m_sandCount; }
  // A negative count takes sand. `sendMsg` sends SandChange.
  void AddSand(int count, bool sendMsg);
  // There is one for every level that the machine can reach; null beyond them.
  StationInfo* GetStation(int id);

  // A cycle lasts 2 s divided by this.
  float GetProductSpeed() const;
  // The estimates that rewards and orders are sized by: gold, and bricks that the forklifts can move.
  double GetSecondIncome() const;
  float GetSecondBrick() const;

  void Update();
  void RestartCycle() { m_curTime = 0; }
  // Reads the speed and the stations' capacity again.
  void RefreshData();
  // Nothing else writes the sand and the bricks, and this does not during the tutorial.
  void SaveData() const;

 private:
  void Produce();

  Saved<int> m_sandCount;
  std::vector<StationInfo> m_stationList;
  float m_curTime = 0;
  float m_speedProfit = 0;
};

}  // namespace pebblor
