#pragma once

#include "framework/windows/BaseWindow.h"
#include "ui/offers/DoubleRVTimeBar.h"

namespace pebblor {

// Sells minutes of double income for adverts, and counts them towards a bonus of diamonds.
class DoubleRVWindow : public BaseWindowWrapper<DoubleRVWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnUpdate() override { m_timeBar.Update(); }

  void OnAdvertWatched();
  void RefreshCount();

  DoubleRVTimeBar m_timeBar;
  Text* m_txtReward = nullptr;
  // Has a pip for each advert, whose first child lights it.
  Node* m_countViews = nullptr;
};

}  // namespace pebblor
