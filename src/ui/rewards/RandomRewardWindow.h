#pragma once

#include "framework/windows/BaseWindow.h"

namespace pebblor {

class RandomRewardView;

// Offers a pickup's diamonds for an advert. The pickup leaves when the window closes, taken or not.
class RandomRewardWindow : public BaseWindowWrapper<RandomRewardWindow> {
 public:
  static void OpenWindow(RandomRewardView& view);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void Collect();

  Text* m_txtDesc = nullptr;
  Text* m_txtReward = nullptr;
  Node* m_imgIcon = nullptr;
  // Null while the window is closed.
  RandomRewardView* m_view = nullptr;
};

}  // namespace pebblor
