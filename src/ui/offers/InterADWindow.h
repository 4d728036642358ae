#pragma once

#include "framework/windows/BaseWindow.h"

namespace pebblor {

// The gift that comes before an interstitial advert. It collects itself after a short countdown.
class InterADWindow : public BaseWindowWrapper<InterADWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnUpdate() override;

  void Collect();

  Image* m_imgCloseFill = nullptr;
  Text* m_txtCash = nullptr;
  Text* m_txtDiamond = nullptr;
  double m_cashReward = 0;
  float m_curTime = 0;
};

}  // namespace pebblor
