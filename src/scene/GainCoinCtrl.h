#pragma once

#include <string_view>

#include "framework/Singleton.h"
#include "platform/core/Component.h"

namespace pebblor {

// One icon of a burst: it jumps outwards, flies to its target and goes back to the pool.
class FxCoinProxy : public Component {
 public:
  void Init(std::string_view iconStr);
  // Positions are in interface space.
  void Spawn(Vec3 spawnPos, Vec3 targetPos, float radius);

 private:
  void Collect(Vec3 targetPos);
};

// Draws the burst of icons that flies from a reward to the wallet.
class GainCoinCtrl : public Singleton<GainCoinCtrl> {
 public:
  // Positions are in interface space; `iconStr` is a sprite of the atlas "UI".
  void ShowFlyEffect(Vec3 start, Vec3 target, int count, std::string_view iconStr) const;
};

}  // namespace pebblor
