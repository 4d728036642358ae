/*
 * Keeps two clocks that are saved apart: whole minutes in scaled time, and foreground seconds in
 * real time. OnCreate restores both together with the install date, estimating whatever is missing
 * or unreadable. After that OnUpdate drives everything: each full minute is saved, passed to the
 * milestone tracker and reported, while the seconds are saved only now and then, and when focus is
 * lost or the game quits.
 */
#include "services/revenue/QelSDKTime.h"

#include <algorithm>
#include <utility>

#include "platform/base/Math.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"
#include "services/SDKBundle.h"
#include "services/common/QelLog.h"
#include "services/common/Ticks.h"
#include "services/revenue/QelMilestoneTracker.h"

namespace pebblor {
namespace {

constexpr std::string_view kMinutesKey = "QELSDK_COUNT_MINUTE_KEY";
constexpr std::string_view kTenMinutesKey = "COUNT_TEN_MINUTE_KEY";
constexpr std::string_view kFirstTimeKey = "QELSDK_FIRST_TIME_KEY";
constexpr std::string_view kDayKey = "QELSDK_COUNT_DAY_KEY";
constexpr std::string_view kFirstOpenTicksKey = "QELSDK_PRECISE_FIRST_OPEN_UTC_TICKS";
constexpr std::string_view kActiveSecondsKey = "QELSDK_ACTIVE_PLAY_SECONDS";
constexpr std::string_view kMidnightPattern = "M/d/yyyy 12:00:00 A\\M";

constexpr float MINUTES = 60;
constexpr int TEN_MINUTE_CUTDOWN = 10;
// The minutes up to which "minutes_thousand" (exclusive) and "minutes" (inclusive) are reported.
constexpr int TIME_LIMIT = 300;
constexpr int MAX_TIME = 49;
constexpr double ACTIVE_TIME_SAVE_INTERVAL_SECONDS = 300;
constexpr double ONE_HOUR_SECONDS = 3600;
constexpr double kMostPlayHours = 3;

// Days from the first to the last date that a saved moment holds: no count of living days goes beyond them.
constexpr int kMostDays = static_cast<int>((Ticks::kEnd - Ticks::kFirst) / std::chrono::days(1));

// A counter that has reached the top of an int stays there.
int OneMore(int count) { return Saturated<int>(std::int64_t{count} + 1); }

// A missing key is normal on a new installation, so only a value that exists and can't be read is
// worth a warning.
void WarnIfSaved(std::string_view unreadableKey) {
  if (!KeyValueStore::Current().HasKey(unreadableKey)) return;
  QelLog::LogW("QelSDKTime", "The saved value of {} is unreadable, and is estimated", unreadableKey);
}

// An installation from before the precise moment was kept was opened by the end of its install day at the latest.
DateTime EstimateFirstOpen() {
  const DateTime now = Clock::UtcNow();
  const auto installDate = QelSDKTime::SavedFirstTime();
  // With an install date of 5 March, a first run of this on 9 March gives midnight at the start of
  // 6 March; on 5 March itself it gives the present moment, so the estimate never lies in the
  // future.
  return installDate ? std::min(now, *installDate + std::chrono::days(1)) : now;
}

}  // namespace

std::optional<DateTime> QelSDKTime::SavedFirstTime() {
  return ParseDate(KeyValueStore::Current().GetString(kFirstTimeKey), kMidnightPattern);
}

int QelSDKTime::LivingDays() const {
  // Both sides are dates without a time of day, so this counts midnights and not spans of 24
  // hours: installed at 23:50 UTC, the game is one day old ten minutes later.
  return static_cast<int>((DateOf(Clock::UtcNow()) - m_firstTime) / std::chrono::days(1));
}

int QelSDKTime::FullPlayHours() const {
  // The cap comes before the cast, so a huge saved number can't overflow the int. 7300 seconds
  // give 2; from 10800 on it stays 3.
  return static_cast<int>(std::min(m_activePlaySeconds / ONE_HOUR_SECONDS, kMostPlayHours));
}

void QelSDKTime::OnCreate() {
  SingletonComponent::OnCreate();
  if (!GetNode().ActiveInScene()) return;
  // This has to run first: it estimates from the install date and minutes as saved, before
  // LoadCounts writes them, and LoadCounts falls back on the first-open moment found here.
  LoadPreciseTiming();
  LoadCounts();
}

void QelSDKTime::LoadPreciseTiming() {
  KeyValueStore& store = KeyValueStore::Current();
  const auto firstOpen = Ticks::ToDateTime(ParseLong(store.GetString(kFirstOpenTicksKey)).value_or(-1));
  m_preciseFirstOpenUtc = firstOpen ? *firstOpen : EstimateFirstOpen();
  if (!firstOpen) {
    WarnIfSaved(kFirstOpenTicksKey);
    store.SetString(kFirstOpenTicksKey, std::to_string(Ticks::From(m_preciseFirstOpenUtc)));
  }

  m_activePlaySeconds = ParseDouble(store.GetString(kActiveSecondsKey)).value_or(-1);
  if (m_activePlaySeconds < 0) {
    WarnIfSaved(kActiveSecondsKey);
    m_activePlaySeconds = std::max(0, store.GetInt(kMinutesKey)) * double{MINUTES};
    store.SetString(kActiveSecondsKey, FormatNumber(m_activePlaySeconds));
  }
}

void QelSDKTime::LoadCounts() {
  KeyValueStore& store = KeyValueStore::Current();
  m_countDayKey = std::clamp(store.GetInt(kDayKey), -kMostDays, kMostDays);
  // -1 stands for no saved count and so marks the first start. The 0 written below ends that state
  // for later starts.
  m_countMinutes = store.GetInt(kMinutesKey, -1);
  m_count10Minutes = store.GetInt(kTenMinutesKey, -1);
  const bool firstStart = m_countMinutes < 0;
  const auto installDate = SavedFirstTime();
  if (!installDate) WarnIfSaved(kFirstTimeKey);
  m_firstTime = DateOf(firstStart ? Clock::UtcNow() : installDate.value_or(m_preciseFirstOpenUtc));
  store.SetString(kFirstTimeKey, FormatDate(m_firstTime, kMidnightPattern));
  if (firstStart) {
    m_countMinutes = 0;
    store.SetInt(kMinutesKey, 0);
    LogMinutesEvent();
  }
  UpdateDayKey();
}

void QelSDKTime::UpdateDayKey() {
  // Once it is 1 or more the value is final. Until then it follows the living days, and can even
  // be negative while the clock is set back.
  if (m_countDayKey >= 1) return;
  m_countDayKey = LivingDays();
  KeyValueStore::Current().SetInt(kDayKey, m_countDayKey);
}

void QelSDKTime::OnUpdate() {
  m_countTime += Time::Delta();
  if (m_countTime >= MINUTES) CountMinute();
  // The first frame after focus returns is skipped, so that time spent away is not counted as
  // play. The exchange clears the mark, and runs only while in focus.
  if (m_hasApplicationFocus && !std::exchange(m_skipNextActiveTimeFrame, false)) CountActiveSeconds();
}

void QelSDKTime::CountMinute() {
  KeyValueStore& store = KeyValueStore::Current();
  // Starts from zero again, so one long frame counts as one minute at most.
  m_countTime = 0;
  m_countMinutes = OneMore(m_countMinutes);
  store.SetInt(kMinutesKey, m_countMinutes);
  QelMilestoneTracker::OnActiveMinutes(m_countMinutes);
  if (m_countMinutes % TEN_MINUTE_CUTDOWN == 0) {
    m_count10Minutes = OneMore(m_count10Minutes);
    store.SetInt(kTenMinutesKey, m_count10Minutes);
    SDKBundle::TrackSecondAttributionCustomEvent("minutes_10");
  }
  if (m_countMinutes < TIME_LIMIT) {
    LogMinutesEvent();
    UpdateDayKey();
  }
}

void QelSDKTime::LogMinutesEvent() const {
  SDKBundle::TrackCustomEvent("minutes_thousand", {m_countMinutes});
  if (m_countDayKey <= 0 && m_countMinutes <= MAX_TIME) SDKBundle::TrackCustomEvent("minutes", {m_countMinutes});
}

void QelSDKTime::CountActiveSeconds() {
  const int hoursBefore = FullPlayHours();
  m_activePlaySeconds += Time::UnscaledDelta();
  m_activePlaySecondsSinceCache += Time::UnscaledDelta();
  // Each newly completed hour is saved at once; otherwise a save comes after 300 unsaved seconds.
  // Past the third hour only the interval is left, as the hours stop rising.
  if (FullPlayHours() > hoursBefore || m_activePlaySecondsSinceCache >= ACTIVE_TIME_SAVE_INTERVAL_SECONDS) {
    SaveActiveSeconds();
  }
}

void QelSDKTime::SaveActiveSeconds() {
  // With nothing new since the last save there is no write, so losing focus and then quitting
  // saves once.
  if (std::exchange(m_activePlaySecondsSinceCache, 0) == 0) return;
  KeyValueStore& store = KeyValueStore::Current();
  store.SetString(kActiveSecondsKey, FormatNumber(m_activePlaySeconds));
  store.Flush();
}

void QelSDKTime::OnFocus(bool focused) {
  m_hasApplicationFocus = focused;
  m_skipNextActiveTimeFrame = focused;
  if (!focused) SaveActiveSeconds();
}

}  // namespace pebblor
