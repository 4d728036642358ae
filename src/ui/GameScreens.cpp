/*
 * Passes the model's requests on to the window classes, so that a caller needs the Screens
 * interface and no window header. Nothing is kept here: each method makes one call, and whether a
 * window is open is asked of WindowMgr at that moment. Tips go to MsgTipWindow, both shops to
 * ShopWindow with a different page, and the guide calls to GuideWindow.
 */
#include "ui/GameScreens.h"

#include "ui/MsgTipWindow.h"
#include "ui/hud/BattleWindow.h"
#include "ui/hud/GuideWindow.h"
#include "ui/offers/InterADWindow.h"
#include "ui/rewards/ChestWindow.h"
#include "ui/rewards/OfflineWindow.h"
#include "ui/rewards/SignWindow.h"
#include "ui/settings/RateWindow.h"
#include "ui/shop/ShopWindow.h"
#include "ui/upgrade/BaseUpgradeWindow.h"

namespace pebblor {

void GameScreens::ShowTip(std::string_view text) { MsgTipWindow::ShowTip(text); }

void GameScreens::ShowTipWith(std::string_view text, std::string_view value) { MsgTipWindow::ShowTip(text, value); }

void GameScreens::CloseUpgradeWindow(AreaType area) { BaseUpgradeWindow::Close(area); }

void GameScreens::OpenOfflineWindow() { OfflineWindow::OpenWindow(); }

// Takes `rewards` by value and moves it on, so the list is not copied here.
void GameScreens::OpenChestWindow(const RefChest& chest, std::vector<ChestRewardData> rewards, ChestShowing showing) {
  ChestWindow::OpenWindow(chest, std::move(rewards), showing);
}

void GameScreens::OpenChestShop() { ShopWindow::OpenWindow(ShopPageType::Chest); }

void GameScreens::OpenTimeWarpShop() { ShopWindow::OpenWindow(ShopPageType::TimeWarp); }

void GameScreens::OpenSignWindow() { SignWindow::Open(); }

// Looks the window up by its class name, without going through an instance of SignWindow.
bool GameScreens::IsSignWindowOpen() const { return WindowMgr::Instance().IsOpen(ClassName<SignWindow>()); }

void GameScreens::OpenRateWindow() { RateWindow::Open(); }

void GameScreens::OpenInterADWindow() { InterADWindow::Open(); }

bool GameScreens::IsInterADWindowActive() const { return WindowMgr::Instance().IsOpen(ClassName<InterADWindow>()); }

void GameScreens::NextGuideHint() { GuideWindow::Instance().NextHint(); }

void GameScreens::CloseGuideWindow() { WindowMgr::Instance().CloseWindow<GuideWindow>(); }

void GameScreens::OpenBattleWindow() { BattleWindow::Open(); }

}  // namespace pebblor
