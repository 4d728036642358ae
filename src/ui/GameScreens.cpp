#include "ui/GameScreens.h"

#include "ui/MsgTipWindow.h"
#include "ui/settings/RateWindow.h"

namespace pebblor {

void GameScreens::ShowTip(std::string_view text) { MsgTipWindow::ShowTip(text); }

void GameScreens::ShowTipWith(std::string_view text, std::string_view value) { MsgTipWindow::ShowTip(text, value); }

void GameScreens::CloseUpgradeWindow(AreaType /*area*/) {}

void GameScreens::OpenOfflineWindow(std::int64_t /*cappedSeconds*/, std::int64_t /*realSeconds*/) {}

void GameScreens::OpenChestWindow(const RefChest& /*chest*/, std::vector<ChestRewardData> /*rewards*/) {}

void GameScreens::OpenChestShop() {}

void GameScreens::OpenTimeWarpShop() {}

void GameScreens::OpenSignWindow() {}

void GameScreens::OpenRateWindow() { RateWindow::Open(); }

void GameScreens::OpenInterADWindow() {}

bool GameScreens::IsInterADWindowActive() const { return false; }

void GameScreens::NextGuideHint() {}

void GameScreens::CloseGuideWindow() {}

void GameScreens::OpenBattleWindow() {}

}  // namespace pebblor
