/*
 * Shows the gold OfflineMgr owes and how long the player was away, then pays through that manager.
 * Closing pays the single amount; a watched advert pays double first and closes afterwards, so the
 * second payment finds nothing owed and stays silent. Nothing about the debt is stored here.
 */
#include "ui/rewards/OfflineWindow.h"

#include "framework/AcNumMgr.h"
#include "framework/TimeText.h"
#include "model/offline/OfflineMgr.h"
#include "platform/ui/Text.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr Color kWithinCapColor = Color::Rgb(0x00519A);
constexpr Color kBeyondCapColor = Color::Rgb(0x9A0000);

}  // namespace

void OfflineWindow::OpenWindow() {
  if (OfflineMgr::Instance().OwedGold() <= 0) return;
  Instance().Refresh();
  Open();
}

void OfflineWindow::InitCtrl() {
  Bind(m_txtCount, "Root/bg/bg01/Gold/Gold/Text");
  Bind(m_txtTime, "Root/bg/Time/Text");
  Bind(m_txtMaxTime, "Root/bg/Time/MaxTime/Image/Text");
  Bind(m_activatedTr, "Root/bg/Manager/Activated");
  OnSilentClick("Root/bg/Btn_closed", [this] { CloseWindow(); });
  OnSilentClick("Root/bg/bg01/Btn_OK", [this] { CloseWindow(); });
  OnSilentClick("Root/bg/bg01/Btn_ADS", AfterAdvert("Offline", [this] { CollectDouble(); }));
}

void OfflineWindow::OnPreOpen() {
  Util::SetText(m_txtMaxTime, "Up to {0} hours", OfflineMgr::Instance().TotalMaxOffTime());
  m_activatedTr->SetActive(OfflineMgr::Instance().OfflineManager());
}

// Pays without the sound and icons of Collect.
void OfflineWindow::OnQuit() { OfflineMgr::Instance().Collect(1); }

void OfflineWindow::Refresh() {
  const OfflineMgr& offline = OfflineMgr::Instance();
  m_txtCount->SetText(AcNumMgr::ACNum(offline.OwedGold()));

  const std::int64_t away = offline.OwedSeconds();
  const std::int64_t hours = away / kSecondsPerHour;
  const std::string time = Format("{0:00}:{1}", hours, MinutesText(static_cast<double>(away)));
  const int cap = offline.TotalMaxOffTime();
  // Whole hours are compared: with a cap of 2, an absence of 7199 seconds counts as 1 hour and
  // stays within it, while 7200 gives 2 and turns the text red.
  if (hours < cap) {
    m_txtTime->SetColor(kWithinCapColor);
    Util::SetText(m_txtTime, "Offline: {0}", time);
  } else {
    m_txtTime->SetColor(kBeyondCapColor);
    Util::SetText(m_txtTime, "Offline: {0}, Only received {1} hours of income", time, cap);
  }
}

void OfflineWindow::Collect(int multiplier) {
  // Zero means it was already paid, as when OnPreClose follows CollectDouble, so no effect is
  // played a second time.
  if (OfflineMgr::Instance().Collect(multiplier) <= 0) return;
  PlayCollectSound();
  FlyToWallet(CurrencyType::Cash, GetNode(), kCoinIcons * multiplier);
}

void OfflineWindow::CollectDouble() {
  Collect(2);
  CloseWindow();
}

}  // namespace pebblor
