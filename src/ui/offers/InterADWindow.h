#pragma once

#include "framework/windows/BaseWindow.h"

namespace pebblor {

// The gift that comes before an interstitial advert, owed from the moment it shows (QelAdMgr::OweBreakGift). It
// collects itself after a short countdown, and whatever else closes it, such as the start of play after a change of
// world, collects it too; so does a quit. A game killed while it shows pays it at its next start.
class InterADWindow : public BaseWindowWrapper<InterADWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnUpdate() override;
  void OnPreClose() override { Collect(); }
  void OnQuit() override;

  // Once an opening.
  void Collect();

  Image* m_imgCloseFill = nullptr;
  Text* m_txtCash = nullptr;
  Text* m_txtDiamond = nullptr;
  float m_curTime = 0;
};

}  // namespace pebblor
