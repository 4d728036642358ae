#include "scene/GameStage.h"

#include "platform/render/Camera.h"

namespace pebblor {

void GameStage::RebuildArea(AreaType /*area*/) {}

float GameStage::CameraSize() const { return Camera::Main()->Size(); }

void GameStage::LookAtTarget(StageTarget /*target*/, float size) { Camera::Main()->SetSize(size); }

void GameStage::SetCameraLookPos(StageTarget /*target*/) {}

void GameStage::ClickSpeedUp(StageTarget /*vehicle*/) {}

Action GameStage::SpawnFx(StageTarget /*vehicle*/) { return {}; }

void GameStage::GotoMissionArea(AreaType /*area*/) {}

}  // namespace pebblor
