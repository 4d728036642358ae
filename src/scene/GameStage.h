/*
 * Implements the model's Stage interface, so that the model can steer the camera and reach areas
 * and vehicles without knowing the scene's classes.
 */
#pragma once

#include "model/Stage.h"

namespace pebblor {

// The scene, as the model sees it.
class GameStage : public Stage {
 public:
  void RebuildArea(AreaType area) override;

  float CameraSize() const override;
  void LookAtTarget(StageTarget target, float size) override;
  void SetCameraLookPos(StageTarget target) override;

  void ClickSpeedUp(StageTarget vehicle) override;
  Action SpawnFx(StageTarget vehicle) override;

  void GotoMissionArea(AreaType area) override;
};

}  // namespace pebblor
