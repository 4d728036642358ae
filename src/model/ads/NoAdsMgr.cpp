/*
 * Counts rewarded adverts per placement and day, keeps the tickets, and ends a time-limited
 * removal of adverts. Init loads the saved values, and m_Update does no work before it; from then
 * on m_Update looks for the removal's end and for a new UTC date. The type of removal lives in
 * QelAdMgr, which this code asks and, at the end, resets.
 */
#include "model/ads/NoAdsMgr.h"

#include <algorithm>
#include <array>

#include "framework/TimeMgr.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/ads/QelAdMgr.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/core/Clock.h"
#include "services/revenue/QelSDKTime.h"

namespace pebblor {
namespace {

constexpr float kNoAdsProfit = 1.1f;
constexpr std::array<std::string_view, 2> kCappedPlacements{"DoubleRV", "ResearchReduceTime"};
constexpr int kDailyCap = 15;
// Seconds between two looks at the end of the removal, and at the date.
constexpr float kCheckTime = 5;
constexpr float kMaxCheckDayTime = 60;

bool IsCapped(std::string_view placement) { return std::ranges::count(kCappedPlacements, placement) > 0; }

std::string CountKey(std::string_view placement) { return Format("Reward_Plus_{0}", placement); }

}  // namespace

// Any kind of removal counts: a sale of 100 then pays 110.
float NoAdsMgr::GetProfit() { return QelAdMgr::Instance().GetRemoveADType() == RemoveADType::None ? 1 : kNoAdsProfit; }

void NoAdsMgr::Init() {
  m_lastRemoveADTime = LoadTimeStamp("Last_Remove_AD_Time");
  m_removeADTime = LoadTimeStamp("Remove_AD_Time");
  m_ADTicketCount = LoadCount("AD_Ticket_Count");
  m_noADDayCount.Load("NO_AD_DAY_COUNT");
  // Without a saved first launch, today stands in for it, which makes the age 0 days.
  m_firstTime = QelSDKTime::SavedFirstTime().value_or(DateOf(Clock::UtcNow()));
  CheckDay();
  // Starts full, so the first tick under a Limit removal checks its end at once rather than 5 s
  // later.
  m_curCheckTime = kCheckTime;
}

void NoAdsMgr::m_Update() {
  if (!m_firstTime) return;
  if (QelAdMgr::Instance().GetRemoveADType() == RemoveADType::Limit) CheckRemovalEnd();
  m_curCheckDayTime += Time::Delta();
  if (m_curCheckDayTime >= kMaxCheckDayTime) CheckDay();
}

void NoAdsMgr::SetADTicketCount(int count) {
  m_ADTicketCount = count;
  Send::SendMsg(SendType::ADTicketCountChange);
}

bool NoAdsMgr::CanUse() const { return m_lastRemoveADTime <= TimeMgr::GetTimeStamp(); }

int NoAdsMgr::GetRewardPlusCount(std::string_view key) const { return LoadCount(CountKey(key)); }

// At 14 one more reward is allowed; at 15 a capped placement is closed until CheckDay resets it.
bool NoAdsMgr::IsMaxRewardPlusCount(std::string_view key) const {
  return IsCapped(key) && GetRewardPlusCount(key) >= kDailyCap;
}

void NoAdsMgr::AddRewardPlusCount(std::string_view key, int count) {
  if (!IsCapped(key)) return;
  LocalSave::SetInt(CountKey(key), AddToCount(GetRewardPlusCount(key), count));
  Send::SendMsg(SendType::RewadPlusCountChange);
}

void NoAdsMgr::CheckDay() {
  if (!m_firstTime) return;
  m_curCheckDayTime = 0;
  const auto age = std::chrono::duration_cast<std::chrono::days>(DateOf(Clock::UtcNow()) - *m_firstTime);
  // The stored count is the age in days at the last reset. With 2 stored and an age of 3, the
  // capped placements go back to 0, and later checks that day stop here.
  if (age.count() == m_noADDayCount) return;
  m_noADDayCount = static_cast<int>(age.count());
  for (const std::string_view placement : kCappedPlacements) LocalSave::SetInt(CountKey(placement), 0);
  Log::Info("ResetDay");
  Send::SendMsg(SendType::RewadPlusCountChange);
}

void NoAdsMgr::CheckRemovalEnd() {
  m_curCheckTime += Time::Delta();
  if (m_curCheckTime < kCheckTime) return;
  m_curCheckTime = 0;
  if (m_removeADTime <= TimeMgr::GetTimeStamp()) QelAdMgr::Instance().RemoveAds(RemoveADType::None);
}

}  // namespace pebblor
