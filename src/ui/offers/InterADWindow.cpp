#include "ui/offers/InterADWindow.h"

#include <utility>

#include "framework/AcNumMgr.h"
#include "model/ads/QelAdMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

namespace {

// Seconds of income.
constexpr double kCashRewardTime = 30;
constexpr int kDiamondReward = 1;
constexpr float kCountdownTime = 3;

}  // namespace

void InterADWindow::InitCtrl() {
  Bind(m_imgCloseFill, "Root/bg/Btn_ADS/imgFill");
  Bind(m_txtCash, "Root/bg/Money");
  Bind(m_txtDiamond, "Root/bg/Diamond");
  OnSilentClick("Root/bg/Btn_ADS", [this] { CloseWindow(); });
}

void InterADWindow::OnPreOpen() {
  m_collected = false;
  m_curTime = 0;
  m_imgCloseFill->SetFillAmount(0);
  m_cashReward = MachineMgr::Instance().GetSecondIncome() * kCashRewardTime;
  m_txtCash->SetText("+" + AcNumMgr::ACNum(m_cashReward));
  m_txtDiamond->SetText("+" + FormatNumber(kDiamondReward));
}

void InterADWindow::OnUpdate() {
  if (!HasOpen()) return;
  m_curTime += Time::Delta();
  m_imgCloseFill->SetFillAmount(m_curTime / kCountdownTime);
  if (m_curTime >= kCountdownTime) CloseWindow();
}

void InterADWindow::Collect() {
  if (std::exchange(m_collected, true)) return;
  CurrencyMgr::Instance().AddCoin(m_cashReward);
  CurrencyMgr::Instance().AddDiamond(kDiamondReward);
  QelAdMgr::Instance().ShowInterstitialAD([this] {
    FlyToWallet(CurrencyType::Cash, m_txtCash->GetNode(), kCoinIcons);
    FlyToWallet(CurrencyType::Diamond, m_txtDiamond->GetNode(), kDiamondReward);
  });
}

}  // namespace pebblor
