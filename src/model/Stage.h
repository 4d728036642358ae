#pragma once

#include "model/areas/AreaTypes.h"
#include "platform/base/Signal.h"
#include "platform/core/Registry.h"

namespace pebblor {

// What the model can point at in the scene. The last vehicle of a kind is the one most recently put to work.
enum class StageTarget {
  None,
  SandArea,
  Machine,
  Office,
  FirstExcavator,
  FirstTruck,
  FirstForklift,
  LastExcavator,
  LastTruck,
  LastForklift,
  LastMiningExcavator,
  // A working one, drawn at random.
  AnyForklift,
  // The middle of the town site that is being built on.
  CurBuildingArea,
};

// All that the model asks of the scene. A call about a target that is not there does nothing.
class Stage {
 public:
  // The one put into the registry before the model starts.
  static Stage& Instance() { return *Registry::Find<Stage>(); }

  virtual ~Stage() = default;

  // Swaps the area's scene for the current world's. The office's scene is the truck area.
  virtual void RebuildArea(AreaType area) = 0;

  // Camera sizes are orthographic.
  virtual float CameraSize() const = 0;
  // Zooms and follows the target; `None` zooms and stops following.
  virtual void LookAtTarget(StageTarget target, float size) = 0;
  // Centres the view on where the target is now.
  virtual void SetCameraLookPos(StageTarget target) = 0;
  // Moves the view to the area and opens its upgrade window with the mission tip.
  virtual void GotoMissionArea(AreaType area) = 0;

  // The boost that a tap on the vehicle gives.
  virtual void ClickSpeedUp(StageTarget vehicle) = 0;
  // Plays that vehicle's spawn particles when called, however much later. Empty when there is no such vehicle.
  virtual Action SpawnFx(StageTarget vehicle) = 0;
};

}  // namespace pebblor
