/*
 * Shows a gift of cash and diamonds under a countdown, then pays it and runs an interstitial.
 * OnPreOpen records the debt, OnUpdate closes the window when the time is up, and closing leads
 * through OnPreClose to Collect.
 */
#include "ui/offers/InterADWindow.h"

#include "framework/AcNumMgr.h"
#include "model/ads/QelAdMgr.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

namespace {

constexpr float kCountdownTime = 3;

}  // namespace

void InterADWindow::InitCtrl() {
  Bind(m_imgCloseFill, "Root/bg/Btn_ADS/imgFill");
  Bind(m_txtCash, "Root/bg/Money");
  Bind(m_txtDiamond, "Root/bg/Diamond");
  OnSilentClick("Root/bg/Btn_ADS", [this] { CloseWindow(); });
}

void InterADWindow::OnPreOpen() {
  m_curTime = 0;
  m_imgCloseFill->SetFillAmount(0);
  m_txtCash->SetText("+" + AcNumMgr::ACNum(QelAdMgr::Instance().OweBreakGift()));
  m_txtDiamond->SetText("+" + FormatNumber(QelAdMgr::kBreakDiamonds));
}

void InterADWindow::OnUpdate() {
  if (!HasOpen()) return;
  m_curTime += Time::Delta();
  // After 1.5 of the 3 seconds the fill stands at 0.5.
  m_imgCloseFill->SetFillAmount(m_curTime / kCountdownTime);
  if (m_curTime >= kCountdownTime) CloseWindow();
}

void InterADWindow::OnQuit() { QelAdMgr::Instance().PayBreakGift(); }

void InterADWindow::Collect() {
  // Paying comes before the advert, so the gift does not hang on the callback, which flies the
  // icons. When PayBreakGift returns false, neither advert nor icons follow.
  if (!QelAdMgr::Instance().PayBreakGift()) return;
  QelAdMgr::Instance().ShowInterstitialAD([this] {
    FlyToWallet(CurrencyType::Cash, m_txtCash->GetNode(), kCoinIcons);
    FlyToWallet(CurrencyType::Diamond, m_txtDiamond->GetNode(), QelAdMgr::kBreakDiamonds);
  });
}

}  // namespace pebblor
