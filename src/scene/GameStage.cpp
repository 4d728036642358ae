#include "scene/GameStage.h"

#include "scene/CameraCtrl.h"

namespace pebblor {

void GameStage::RebuildArea(AreaType /*area*/) {}

float GameStage::CameraSize() const { return CameraCtrl::Instance().Size(); }

void GameStage::LookAtTarget(StageTarget /*target*/, float size) { CameraCtrl::Instance().LookAtTarget(nullptr, size); }

void GameStage::SetCameraLookPos(StageTarget /*target*/) {}

void GameStage::ClickSpeedUp(StageTarget /*vehicle*/) {}

Action GameStage::SpawnFx(StageTarget /*vehicle*/) { return {}; }

void GameStage::GotoMissionArea(AreaType /*area*/) {}

}  // namespace pebblor
