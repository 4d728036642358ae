/*
 * Ties one pickup to the window: the view is stored before opening, read for its amount, and let
 * go on closing. A second closing or a late advert finds m_view null and does nothing.
 */
#include "ui/rewards/RandomRewardWindow.h"

#include "platform/ui/Text.h"
#include "scene/transport/pickup/RandomRewardView.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

void RandomRewardWindow::OpenWindow(RandomRewardView& view) {
  Instance().m_view = &view;
  Open();
}

void RandomRewardWindow::InitCtrl() {
  Bind(m_txtReward, "Root/bg/txtCount");
  Bind(m_imgIcon, "Root/bg/imgIcon");
  Bind(m_txtDesc, "Root/bg/txtDesc");
  CloseOnClick("Root/bg/Btn_closed");
  OnSilentClick("Root/bg/Btn_ADS", AfterAdvert("Free Diamond", [this] { Collect(); }));
}

void RandomRewardWindow::OnPreOpen() {
  if (!m_view) return CloseWindow();
  SetFreeIncomeDesc(m_txtDesc);
  m_txtReward->SetText(FormatNumber(m_view->Reward()));
}

void RandomRewardWindow::OnPreClose() {
  if (RandomRewardView* view = std::exchange(m_view, nullptr)) view->Hide();
}

void RandomRewardWindow::Collect() {
  if (!m_view) return;
  // Paid before closing, since OnPreClose clears m_view and hides the pickup.
  CollectDiamonds(ToInt(m_view->Reward()), *m_imgIcon);
  CloseWindow();
}

}  // namespace pebblor
