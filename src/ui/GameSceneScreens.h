#pragma once

#include "scene/SceneScreens.h"

namespace pebblor {

// The interface, as the scene sees it.
class GameSceneScreens : public SceneScreens {
 public:
  void OpenUpgradeWindow(AreaType area, bool isMissionTip) override;
  void OpenOrderWindow(const BaseAreaBuilding* building) override;
  void OpenFlyRewardWindow(FlyRewardType type) override;
  void OpenRandomRewardWindow(RandomRewardView& pickup) override;
};

}  // namespace pebblor
