#pragma once

#include "framework/windows/BaseWindow.h"

namespace pebblor {

// Invites the player to rate the game.
class RateWindow : public BaseWindowWrapper<RateWindow> {
 private:
  void InitCtrl() override;
};

}  // namespace pebblor
