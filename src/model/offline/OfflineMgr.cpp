#include "model/offline/OfflineMgr.h"

#include <algorithm>
#include <cmath>

#include "framework/GameStateMgr.h"
#include "framework/TimeMgr.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/ads/NoAdsMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/offline/ShopManagerMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Time.h"

namespace pebblor {
namespace {

constexpr int kPaidHours = 2;
constexpr int kPaidHoursWithManager = 10;
constexpr std::int64_t kSecondsPerHour = 3600;
// A shorter absence earns nothing.
constexpr std::int64_t kShowWindowSeconds = 300;
// The beat of play: how much of it a kill can count as time away, and how much flow a kill can undo.
constexpr float kStampSeconds = 5;

}  // namespace

void OfflineMgr::Init() {
  m_offlineDate = LoadTimeStamp("OfflineDate");
  m_owedGold = Clamped(Saved<double>("OfflineGold"), 0, kMaxAmount);
  m_owedSeconds = Clamped(Saved<std::int64_t>("OfflineSeconds"), 0, kLastTimeStamp);
  m_offlineManager.Load("OfflineManager");
  m_marketingExpert.Load("MarketingExpert");
  m_stampTimer = IntervalTimer(kStampSeconds);
}

void OfflineMgr::OnPause(bool paused) {
  if (GameStateMgr::Instance().CurState() == GameState::Battle) m_playStarted = true;
  if (!m_playStarted || TutorialMgr::InBaseTutorial()) return;

  if (paused) {
    NoteTime();
    m_away = true;
  } else if (m_away) {
    Resume();
  }
}

bool OfflineMgr::Update() {
  if (!m_stampTimer.Tick()) return false;
  NotePlay();
  return true;
}

void OfflineMgr::NotePlay() {
  if (!m_away && !TutorialMgr::InBaseTutorial()) NoteTime();
}

void OfflineMgr::Resume() {
  const std::int64_t capped = CountOffTime(false);
  const std::int64_t real = CountOffTime(true);
  Log::Info("OffTime :{}", capped);
  // Time in the background is not play.
  m_playNotedUntil = Time::UncappedNow();
  NoteTime();
  m_away = false;
  m_stampTimer.Reset();
  const bool earned = capped >= kShowWindowSeconds;
  if (earned) {
    const double gold = MachineMgr::Instance().GetSecondIncome() * static_cast<double>(capped) * GetOffTimeRewardMul();
    m_owedGold = AddToAmount(m_owedGold, gold);
    m_owedSeconds = std::min(m_owedSeconds + std::min(real, kLastTimeStamp), kLastTimeStamp);
  }
  if (m_owedGold > 0) Screens::Instance().OpenOfflineWindow();
  if (earned) NoAdsMgr::Instance().CheckDay();
}

void OfflineMgr::NoteTime() {
  const double now = Time::UncappedNow();
  // Whole seconds, so that frequent notes lose no fractions.
  const double played = std::floor(now - m_playNotedUntil);
  const std::int64_t playedUntil = m_offlineDate + static_cast<std::int64_t>(played);
  const std::int64_t clock = TimeMgr::GetTimeStamp();
  // A clock further behind than the longest absence that is paid is taken as right.
  const std::int64_t trustedBehind = TotalMaxOffTime() * kSecondsPerHour;
  // A noted time past the last one that a save holds would read as none.
  if (clock >= playedUntil || clock < playedUntil - trustedBehind) {
    m_offlineDate = std::min(clock, kLastTimeStamp);
    m_playNotedUntil = now;
  } else {
    m_offlineDate = std::min(playedUntil, kLastTimeStamp);
    m_playNotedUntil += played;
  }
}

double OfflineMgr::Collect(int multiplier) {
  const double paid = AmountInRange(m_owedGold * multiplier);
  m_owedSeconds = 0;
  m_owedGold = 0;
  if (paid > 0) CurrencyMgr::Instance().AddCoin(paid);
  return paid;
}

std::int64_t OfflineMgr::CountOffTime(bool ignoreMaxTime) const {
  if (m_offlineDate == 0) return 0;
  const std::int64_t away = TimeMgr::GetTimeStamp() - m_offlineDate;
  return ignoreMaxTime ? away : std::min(away, TotalMaxOffTime() * kSecondsPerHour);
}

int OfflineMgr::MaxOffTime() const { return OfflineManager() ? kPaidHoursWithManager : kPaidHours; }

int OfflineMgr::TotalMaxOffTime() const {
  return MaxOffTime() + static_cast<int>(ShopManagerMgr::Instance().GetAddValue(ShopManagerType::Offline));
}

float OfflineMgr::Profit() {
  const float base = Instance().MarketingExpert() ? 2 : 1;
  return base + ShopManagerMgr::Instance().GetAddValue(ShopManagerType::Income);
}

void OfflineMgr::SetMarketingExpert(bool owned) {
  m_marketingExpert = owned;
  Send::SendMsg(SendType::UnlockMarketingExpert);
}

}  // namespace pebblor
