#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "scene/production/town/BuildingPoint.h"

namespace pebblor {

// The town: its sites, the panels over the one being built on, and the points where forklifts unload.
class BuildingView : public Component {
 public:
  // The nearest free point, or a random one when all are in use.
  BuildingPoint* GetPoint(Vec3 forkliftPos);
  // Where the next brick lands.
  Vec3 GetBrickPoint();
  // A brick is on its way, and lands after `delayTime` seconds.
  void AddBrick(float delayTime);
};

}  // namespace pebblor
