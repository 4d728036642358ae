#include "ui/GameSceneScreens.h"

#include "ui/upgrade/BaseUpgradeWindow.h"

namespace pebblor {

void GameSceneScreens::OpenUpgradeWindow(AreaType area, bool isMissionTip) {
  BaseUpgradeWindow::OpenWindow(area, isMissionTip);
}

void GameSceneScreens::OpenOrderWindow(BuildingInfo& /*building*/) {}

void GameSceneScreens::OpenResearchWindow(ResearchArea /*area*/, ResearchSkillType /*skill*/) {}

void GameSceneScreens::OpenFlyRewardWindow(FlyRewardType /*type*/) {}

void GameSceneScreens::OpenRandomRewardWindow(RandomRewardView& /*pickup*/) {}

}  // namespace pebblor
