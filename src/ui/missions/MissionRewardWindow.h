#pragma once

#include "framework/windows/BaseWindow.h"

namespace pebblor {

// The bonus for a finished group of missions, doubled for an advert. Closing the window pays it as it is.
class MissionRewardWindow : public BaseWindowWrapper<MissionRewardWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void ClaimDouble();

  Text* m_txtReward = nullptr;
};

}  // namespace pebblor
