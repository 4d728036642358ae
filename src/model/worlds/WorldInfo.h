#pragma once

#include "framework/Saved.h"

namespace pebblor {

struct RefWorld;

// A world and whether the player may enter it. It is paid for with the gold of the world before it.
class WorldInfo {
 public:
  explicit WorldInfo(const RefWorld& row);

  const RefWorld& Ref() const { return *m_refWorld; }

  bool IsUnlock() const { return m_isUnlock; }
  void SetIsUnlock(bool unlocked);

  double GetCost() const { return kUnlockCost; }
  // Never true of the first world.
  bool CanUnlock() const;
  // Does nothing unless CanUnlock.
  void Unlock();

 private:
  static constexpr double kUnlockCost = 100'000;

  const RefWorld* m_refWorld;
  Saved<bool> m_isUnlock;
};

}  // namespace pebblor
