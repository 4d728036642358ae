#pragma once

#include "framework/Singleton.h"

namespace pebblor {

// The two entries of the scene.
class BattleMgr : public Singleton<BattleMgr> {
 public:
  // Builds the current world, once the model has started. The areas hear messages in the order that they are built.
  void Init();
  // Starts play, after every loading screen.
  void StartBattle();
};

}  // namespace pebblor
