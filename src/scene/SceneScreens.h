#pragma once

#include "model/areas/AreaTypes.h"
#include "model/boosts/BoostTypes.h"
#include "platform/core/Registry.h"

namespace pebblor {

class BaseAreaBuilding;
class RandomRewardView;

// What a tap in the scene opens. The scene's toasts and tutorial pages go through Screens, like the model's.
class SceneScreens {
 public:
  // The one put into the registry before the scene is built.
  static SceneScreens& Instance() { return *Registry::Find<SceneScreens>(); }

  virtual ~SceneScreens() = default;

  virtual void OpenUpgradeWindow(AreaType area, bool isMissionTip) = 0;
  // The order on offer or under way, for that house or road.
  virtual void OpenOrderWindow(const BaseAreaBuilding* building) = 0;
  virtual void OpenFlyRewardWindow(FlyRewardType type) = 0;
  // The window hides the pickup when it is done with it.
  virtual void OpenRandomRewardWindow(RandomRewardView& pickup) = 0;
};

}  // namespace pebblor
