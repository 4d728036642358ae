/*
 * Passes each request to open a window on to the window class concerned, so that callers need only
 * this one header and not those of the windows; it keeps no state of its own.
 */
#include "ui/GameSceneScreens.h"

#include "ui/orders/OrderWindow.h"
#include "ui/rewards/FlyRewardWindow.h"
#include "ui/rewards/RandomRewardWindow.h"
#include "ui/upgrade/BaseUpgradeWindow.h"

namespace pebblor {

void GameSceneScreens::OpenUpgradeWindow(AreaType area, bool isMissionTip) {
  BaseUpgradeWindow::OpenWindow(area, isMissionTip);
}

void GameSceneScreens::OpenOrderWindow(const BaseAreaBuilding* building) {
  OrderWindow::Instance().OpenWindow(building);
}

void GameSceneScreens::OpenFlyRewardWindow(FlyRewardType type) { FlyRewardWindow::OpenWindow(type); }

void GameSceneScreens::OpenRandomRewardWindow(RandomRewardView& pickup) { RandomRewardWindow::OpenWindow(pickup); }

}  // namespace pebblor
