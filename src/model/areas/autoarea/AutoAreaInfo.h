#pragma once

#include "model/areas/AreaInfo.h"

namespace pebblor {

// A world's digging rig, which feeds the machine without trucks once it is bought.
class AutoAreaInfo final : public AreaInfo {
 public:
  static constexpr AreaType kType = AreaType::AutoArea;

  explicit AutoAreaInfo(int worldID);

  bool IsUnlock() const { return m_isUnlock; }
  // In gold.
  double GetUnlockCost() const;
  // Buys it, or tells the player that the gold is short.
  void Unlock();

  // Dug and not yet in the machine: a batch's lots count here until its last one arrives.
  float SandCount() const { return m_sandCount; }
  // Drops the fraction of `count`. A negative one takes sand, down to none.
  void AddSand(float count);
  // Nothing else writes the sand.
  void SaveData() const { m_sandCount.Save(); }

 private:
  Saved<float> m_sandCount;
  Saved<bool> m_isUnlock;
};

}  // namespace pebblor
