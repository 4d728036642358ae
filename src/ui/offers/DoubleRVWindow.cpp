/*
 * Shows the double income left and adds to it when an advert is watched. InitCtrl sets up the time
 * bar and the fixed texts, OnPreOpen redraws what may have changed, and OnAdvertWatched grants the
 * time and then any diamonds.
 */
#include "ui/offers/DoubleRVWindow.h"

#include "framework/SoundMgr.h"
#include "model/boosts/DoubleRVMgr.h"
#include "platform/ui/Text.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

void DoubleRVWindow::InitCtrl() {
  m_timeBar = DoubleRVTimeBar(GetNode().Get("Root/bg/Double/Outline"), "imgFill");
  Bind(m_txtReward, "Root/bg/Diamond/Outline/Text");
  Bind(m_countViews, "Root/bg/Diamond/content");
  Util::SetText(&GetNode().Get<Text>("Root/bg/Double/txtDesc"), "Get {0}min of double income",
                DoubleRVMgr::kPerAddTime / kSecondsPerMinute);
  m_txtReward->SetText(FormatNumber(DoubleRVMgr::kRewardCount));

  CloseOnClick("Root/bg/Btn_closed");
  OnSilentClick("Root/bg/Btn_ADS", AfterAdvert("DoubleRV", [this] { OnAdvertWatched(); }));
}

void DoubleRVWindow::OnPreOpen() {
  m_timeBar.Refresh();
  RefreshCount();
}

// The bar is redrawn after AddTime so that it includes the new minutes, and the pips come last so
// that they show the count as GetReward leaves it.
void DoubleRVWindow::OnAdvertWatched() {
  DoubleRVMgr& income = DoubleRVMgr::Instance();
  SoundMgr::Instance().PlaySound("up");
  income.AddTime();
  m_timeBar.Refresh();
  if (income.GetReward()) FlyToWallet(CurrencyType::Diamond, m_txtReward->GetNode(), DoubleRVMgr::kRewardCount);
  RefreshCount();
}

void DoubleRVWindow::RefreshCount() {
  const int count = DoubleRVMgr::Instance().DoubleRvCount();
  // A count of 2 lights the first two pips; one beyond the number of pips lights them all.
  for (int i = 0; i < m_countViews->ChildCount(); ++i) m_countViews->Child(i).Child(0).SetActive(i < count);
}

}  // namespace pebblor
