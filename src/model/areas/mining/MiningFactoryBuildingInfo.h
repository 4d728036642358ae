#pragma once

#include "framework/Saved.h"

namespace pebblor {

// An ornament of the mining factory, bought with diamonds. Its level changes nothing in the economy.
class MiningFactoryBuildingInfo {
 public:
  MiningFactoryBuildingInfo(int worldID, int index);

  int Lv() const { return m_lv; }
  bool IsUnlock() const { return m_lv > 0; }

  double GetCost() const { return kDiamondCost; }
  bool CanLvUp() const;
  // The caller tests CanLvUp.
  void LvUp();

 private:
  static constexpr double kDiamondCost = 10;

  Saved<int> m_lv;
};

}  // namespace pebblor
