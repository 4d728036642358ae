/*
 * Declares the overrides through which a holder of a Screens reference reaches the windows. Two of
 * them answer whether a window is open and are const; the others act and return nothing. There are
 * no fields, so the state stays with the windows.
 */
#pragma once

#include "model/Screens.h"

namespace pebblor {

// The interface, as the model sees it.
class GameScreens : public Screens {
 public:
  void ShowTip(std::string_view text) override;
  void ShowTipWith(std::string_view text, std::string_view value) override;

  void CloseUpgradeWindow(AreaType area) override;
  void OpenOfflineWindow() override;

  void OpenChestWindow(const RefChest& chest, std::vector<ChestRewardData> rewards, ChestShowing showing) override;
  void OpenChestShop() override;
  void OpenTimeWarpShop() override;
  void OpenSignWindow() override;
  bool IsSignWindowOpen() const override;
  void OpenRateWindow() override;
  void OpenInterADWindow() override;
  bool IsInterADWindowActive() const override;

  void NextGuideHint() override;
  void CloseGuideWindow() override;
  void OpenBattleWindow() override;
};

}  // namespace pebblor
