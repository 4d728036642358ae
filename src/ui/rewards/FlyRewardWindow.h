#pragma once

#include "framework/windows/BaseWindow.h"
#include "model/boosts/BoostTypes.h"

namespace pebblor {

class QelAdRewardPanel;

// Offers the flying reward for an advert. However it closes, it ends that reward exactly once.
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
 public:
  static void OpenWindow(FlyRewardType type);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnOpen() override;
  void OnPreClose() override { EndReward(false); }

  void ShowPage(FlyRewardType type);
  void OnAdvertWatched();
  void EndReward(bool collect);

  Node* m_bg = nullptr;
  Text* m_txtReward = nullptr;
  QelAdRewardPanel* m_rewardPanel = nullptr;
  bool m_pending = false;
};

}  // namespace pebblor
