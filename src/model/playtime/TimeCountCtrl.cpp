/*
 * Counts played minutes on two timers and sends each new total to the analytics until its cap is
 * passed. The first-day counter runs and reports only while the saved day count is 0, so
 * CheckDate, run at start and after each full minute, decides when it ends.
 */
#include "model/playtime/TimeCountCtrl.h"

#include "framework/TimeMgr.h"
#include "model/SavedLimits.h"
#include "model/ads/QelAdMgr.h"
#include "platform/base/Format.h"

namespace pebblor {
namespace {

// The default for a missing key. It differs from 0 so that minute 0 is reported once, not at each
// start before the first full minute.
constexpr int kNeverCounted = -1;
constexpr int kLastReportedMinute = 1000;
constexpr int kLastReportedLimitMinute = 100;
constexpr std::int64_t kSecondsPerDay = 86400;

Saved<int> LoadMinutes(std::string key) {
  return Clamped(Saved<int>(std::move(key), kNeverCounted), kNeverCounted, kMaxCount);
}

void TrackMinute(int minute) { QelAdMgr::Instance().TrackEvent(Format("minute:minute{0:0000}", minute)); }

}  // namespace

void TimeCountCtrl::Init() {
  m_countMinute = LoadMinutes("CountMinute");
  if (m_countMinute == kNeverCounted) {
    m_countMinute = 0;
    TrackMinute(0);
  }

  m_limitDay = LoadCount("LimitDay");
  m_firstGameDate = LoadTimeStamp("FirstGameDate");
  // Minutes without a first date were played on some earlier day.
  if (m_countMinute > 0 && m_firstGameDate == 0) m_limitDay = 1;
  // Until a full minute has been counted, each start moves the first date to now.
  if (m_countMinute == 0 || m_firstGameDate == 0) m_firstGameDate = TimeMgr::GetTimeStamp();

  m_limitCountMinute = LoadMinutes("Limit_CountMinute");
  if (m_limitCountMinute == kNeverCounted) {
    m_limitCountMinute = 0;
    LogLimitEvent();
  }
  CheckDate();
}

void TimeCountCtrl::OnUpdate() {
  if (m_countTimer.Tick()) {
    m_countMinute += 1;
    LogEvent();
    CheckDate();
  }
  if (m_limitDay == 0 && m_limitTimer.Tick()) {
    m_limitCountMinute += 1;
    LogLimitEvent();
  }
}

void TimeCountCtrl::CheckDate() {
  // Compares whole days of the time stamp, not spans of 24 hours: second 86399 is day 0 and second
  // 86400 is day 1.
  if (m_limitDay < TimeMgr::GetTimeStamp() / kSecondsPerDay - m_firstGameDate / kSecondsPerDay) m_limitDay += 1;
}

void TimeCountCtrl::LogEvent() const {
  Log::Info("【log】minute : {}", m_countMinute.Get());
  if (m_countMinute <= kLastReportedMinute) TrackMinute(m_countMinute);
}

void TimeCountCtrl::LogLimitEvent() const {
  if (m_limitDay > 0 || m_limitCountMinute > kLastReportedLimitMinute) return;
  Log::Info("Limit【log】day :{},minute : {}", m_limitDay.Get(), m_limitCountMinute.Get());
  QelAdMgr::Instance().TrackEvent(Format("Limit_minute:minute{0:0000}", m_limitCountMinute.Get()));
}

}  // namespace pebblor
