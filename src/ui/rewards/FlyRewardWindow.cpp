/*
 * Shows one of two pages, speed-up or cash, and settles the pending reward through ADUpMgr.
 * m_pending is taken from the manager as the window opens and cleared by whichever ending comes
 * first, a watched advert or the closing. The one that comes second finds it false and does
 * nothing.
 */
#include "ui/rewards/FlyRewardWindow.h"

#include "framework/AcNumMgr.h"
#include "model/boosts/ADUpMgr.h"
#include "platform/ui/Text.h"
#include "ui/rewards/QelAdRewardPanel.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

namespace {

constexpr float kPopTime = 0.3f;

}  // namespace

void FlyRewardWindow::OpenWindow(FlyRewardType type) {
  // A helicopter that is taking off can still be tapped.
  const ADUpMgr& boosts = ADUpMgr::Instance();
  if (boosts.ShowFly() && boosts.CurFlyType() == type) Open();
}

void FlyRewardWindow::InitCtrl() {
  Bind(m_bg, "Root/bg");
  Bind(m_txtReward, "Root/bg/txtCount");
  m_rewardPanel = &GetNode().AddMissingComponent<QelAdRewardPanel>();
  CloseOnClick("Root/bg/Btn_closed");
  OnSilentClick("Root/bg/Btn_ADS", AfterAdvert("FlyCoin", [this] { OnAdvertWatched(); }));
}

void FlyRewardWindow::OnPreOpen() {
  m_pending = ADUpMgr::Instance().ShowFly();
  ShowPage(ADUpMgr::Instance().CurFlyType());
  // Shrunk to nothing here so that the tween in OnOpen has a size to grow from.
  m_bg->SetLocalScale(0);
}

void FlyRewardWindow::OnOpen() { Tween::Scale(*m_bg, 1, kPopTime); }

void FlyRewardWindow::ShowPage(FlyRewardType type) {
  if (type == FlyRewardType::SpeedUp) return m_rewardPanel->ShowType(QelAdRewardType::FlySpeedUp);
  m_txtReward->SetText(AcNumMgr::ACNum(ADUpMgr::Instance().CountFlyReward()));
  m_rewardPanel->ShowType(QelAdRewardType::FlyCoin);
  // Must follow ShowType, which writes the page's own text to this same label.
  SetFreeIncomeDesc(m_rewardPanel->TxtDesc());
}

void FlyRewardWindow::OnAdvertWatched() {
  if (!m_pending) return;
  PlayCollectSound();
  // Before CloseWindow, whose OnPreClose would otherwise end the reward as not collected.
  EndReward(true);
  FlyToWallet(CurrencyType::Cash, GetNode(), 2 * kCoinIcons);
  CloseWindow();
}

void FlyRewardWindow::EndReward(bool collect) {
  if (std::exchange(m_pending, false)) ADUpMgr::Instance().CollectFlyReward(collect);
}

}  // namespace pebblor
