#pragma once

#include "framework/windows/BaseWindow.h"

namespace pebblor {

// The gift that comes before an interstitial advert. It collects itself after a short countdown, and whatever else
// closes it, such as the start of play after a change of world, collects it too.
class InterADWindow : public BaseWindowWrapper<InterADWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnUpdate() override;
  void OnPreClose() override { Collect(); }

  // Once an opening.
  void Collect();

  Image* m_imgCloseFill = nullptr;
  Text* m_txtCash = nullptr;
  Text* m_txtDiamond = nullptr;
  double m_cashReward = 0;
  float m_curTime = 0;
  bool m_collected = true;
};

}  // namespace pebblor
