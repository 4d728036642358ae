#include "ui/rewards/OfflineWindow.h"

#include "framework/AcNumMgr.h"
#include "framework/TimeText.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/offline/OfflineMgr.h"
#include "platform/ui/Text.h"
#include "ui/rewards/RewardEffects.h"

namespace pebblor {

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr Color kWithinCapColor = Color::Rgb(0x00519A);
constexpr Color kBeyondCapColor = Color::Rgb(0x9A0000);

}  // namespace

void OfflineWindow::OpenWindow(std::int64_t offTime, std::int64_t realOffTime) {
  OfflineWindow& window = Instance();
  window.m_reward +=
      MachineMgr::Instance().GetSecondIncome() * static_cast<double>(offTime) * OfflineMgr::GetOffTimeRewardMul();
  if (window.m_reward <= 0) return;
  window.m_realTime += realOffTime;
  window.Refresh();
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

void OfflineWindow::Refresh() {
  m_txtCount->SetText(AcNumMgr::ACNum(m_reward));

  const std::int64_t hours = m_realTime / kSecondsPerHour;
  const std::string time = Format("{0:00}:{1}", hours, MinutesText(static_cast<double>(m_realTime)));
  const int cap = OfflineMgr::Instance().TotalMaxOffTime();
  if (hours < cap) {
    m_txtTime->SetColor(kWithinCapColor);
    Util::SetText(m_txtTime, "Offline: {0}", time);
  } else {
    m_txtTime->SetColor(kBeyondCapColor);
    Util::SetText(m_txtTime, "Offline: {0}, Only received {1} hours of income", time, cap);
  }
}

void OfflineWindow::Collect(int multiplier) {
  if (m_reward <= 0) return;
  PlayCollectSound();
  Pay(multiplier);
  FlyToWallet(CurrencyType::Cash, GetNode(), kCoinIcons * multiplier);
}

void OfflineWindow::CollectDouble() {
  Collect(2);
  CloseWindow();
}

void OfflineWindow::Pay(int multiplier) {
  m_realTime = 0;
  if (m_reward > 0) CurrencyMgr::Instance().AddCoin(std::exchange(m_reward, 0) * multiplier);
}

}  // namespace pebblor
