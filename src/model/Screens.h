#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/areas/AreaTypes.h"
#include "model/chests/ChestTypes.h"
#include "platform/core/Registry.h"

namespace pebblor {

struct RefChest;

// All that the model asks of the interface.
class Screens {
 public:
  // The one put into the registry before the model starts.
  static Screens& Instance() { return *Registry::Find<Screens>(); }

  virtual ~Screens() = default;

  // A toast. The text is English, and is translated when shown.
  virtual void ShowTip(std::string_view text) = 0;
  // The same, with `value` in place of its "{0}".
  virtual void ShowTipWith(std::string_view text, std::string_view value) = 0;

  virtual void CloseUpgradeWindow(AreaType area) = 0;
  // What time away has earned, which OfflineMgr holds until it is collected.
  virtual void OpenOfflineWindow() = 0;

  // The rewards have been granted; the window shows them one by one.
  virtual void OpenChestWindow(const RefChest& chest, std::vector<ChestRewardData> rewards, ChestShowing showing) = 0;
  // The shop, scrolled to those goods.
  virtual void OpenChestShop() = 0;
  virtual void OpenTimeWarpShop() = 0;
  virtual void OpenSignWindow() = 0;
  virtual bool IsSignWindowOpen() const = 0;
  virtual void OpenRateWindow() = 0;
  // The bonus that is offered before an interstitial advert.
  virtual void OpenInterADWindow() = 0;
  virtual bool IsInterADWindowActive() const = 0;

  // The tutorial overlay turns to its next page.
  virtual void NextGuideHint() = 0;
  virtual void CloseGuideWindow() = 0;
  virtual void OpenBattleWindow() = 0;
};

}  // namespace pebblor
