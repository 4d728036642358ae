#pragma once

#include <cstdint>
#include <string_view>

#include "model/areas/AreaTypes.h"
#include "platform/core/Registry.h"

namespace pebblor {

// All that the model asks of the interface.
class Screens {
 public:
  // The one put into the registry before the model starts.
  static Screens& Instance() { return *Registry::Find<Screens>(); }

  virtual ~Screens() = default;

  // A toast. The text is English, and is translated when shown.
  virtual void ShowTip(std::string_view text) = 0;

  virtual void CloseUpgradeWindow(AreaType area) = 0;
  // The time away that is paid for, and all of it.
  virtual void OpenOfflineWindow(std::int64_t cappedSeconds, std::int64_t realSeconds) = 0;

  // The tutorial overlay turns to its next page.
  virtual void NextGuideHint() = 0;
  virtual void CloseGuideWindow() = 0;
  virtual void OpenBattleWindow() = 0;
};

}  // namespace pebblor
