#include "ui/offers/DoubleRVWindow.h"

#include "framework/SoundMgr.h"
#include "model/ads/QelAdMgr.h"
#include "model/boosts/DoubleRVMgr.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/RewardEffects.h"
#include "ui/widgets/TimeText.h"

namespace pebblor {

namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

void DoubleRVWindow::InitCtrl() {
  Bind(m_imgTimeFill, "Root/bg/Double/Outline/imgFill");
  Bind(m_txtTime, "Root/bg/Double/Outline/Text");
  Bind(m_txtReward, "Root/bg/Diamond/Outline/Text");
  Bind(m_countViews, "Root/bg/Diamond/content");
  Util::SetText(&GetNode().Get<Text>("Root/bg/Double/txtDesc"), "Get {0}min of double income",
                DoubleRVMgr::kPerAddTime / kSecondsPerMinute);
  m_txtReward->SetText(FormatNumber(DoubleRVMgr::kRewardCount));

  CloseOnClick("Root/bg/Btn_closed");
  OnSilentClick("Root/bg/Btn_ADS",
                [this] { QelAdMgr::Instance().ShowRewardAD("DoubleRV", [this] { OnAdvertWatched(); }); });
}

void DoubleRVWindow::OnPreOpen() {
  RefreshTime();
  RefreshCount();
}

void DoubleRVWindow::OnUpdate() {
  if (m_timer.Tick()) RefreshTime();
}

void DoubleRVWindow::OnAdvertWatched() {
  DoubleRVMgr& income = DoubleRVMgr::Instance();
  SoundMgr::Instance().PlaySound("up");
  income.AddTime();
  RefreshTime();
  if (income.GetReward()) FlyToWallet(CurrencyType::Diamond, m_txtReward->GetNode(), DoubleRVMgr::kRewardCount);
  RefreshCount();
}

void DoubleRVWindow::RefreshTime() {
  const float progress = DoubleRVMgr::Instance().GetTimeProgress();
  m_txtTime->SetText(MinutesText(progress * DoubleRVMgr::kMaxRvTime));
  m_imgTimeFill->SetFillAmount(progress);
}

void DoubleRVWindow::RefreshCount() {
  const int count = DoubleRVMgr::Instance().DoubleRvCount();
  for (int i = 0; i < m_countViews->ChildCount(); ++i) m_countViews->Child(i).Child(0).SetActive(i < count);
}

}  // namespace pebblor
