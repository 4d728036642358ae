#pragma once

#include "framework/IntervalTimer.h"
#include "framework/windows/BaseWindow.h"

namespace pebblor {

// Sells minutes of double income for adverts, and counts them towards a bonus of diamonds.
class DoubleRVWindow : public BaseWindowWrapper<DoubleRVWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnUpdate() override;

  void OnAdvertWatched();
  void RefreshTime();
  void RefreshCount();

  Image* m_imgTimeFill = nullptr;
  Text* m_txtTime = nullptr;
  Text* m_txtReward = nullptr;
  // Has a pip for each advert, whose first child lights it.
  Node* m_countViews = nullptr;
  IntervalTimer m_timer;
};

}  // namespace pebblor
