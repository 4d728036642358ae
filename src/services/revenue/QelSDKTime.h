#pragma once

#include <optional>

#include "framework/SingletonComponent.h"
#include "platform/base/Date.h"

namespace pebblor {

// The play clock: how old the installation is and how long it has been played. It reports the play minutes.
class QelSDKTime : public SingletonComponent<QelSDKTime> {
 public:
  // The install date as it is saved, without starting the clock. Nothing when there is none or it is unreadable.
  static std::optional<DateTime> SavedFirstTime();

  // Midnight, UTC, of the install date.
  DateTime FirstTime() const { return m_firstTime; }
  // Whole days from the install date to today; negative when the clock was set back.
  int LivingDays() const;
  // 0 on the install day; then, for good, the living days of the first later day on which the game was played.
  int CountDayKey() const { return m_countDayKey; }
  DateTime PreciseFirstOpenUtc() const { return m_preciseFirstOpenUtc; }

  // In scaled time.
  int CountMinutes() const { return m_countMinutes; }
  // In real time, in the foreground.
  double ActivePlaySeconds() const { return m_activePlaySeconds; }
  // Counts up to three.
  int FullPlayHours() const;

 protected:
  void OnCreate() override;
  void OnFocus(bool focused) override;
  void OnQuit() override { SaveActiveSeconds(); }

 private:
  void OnUpdate() override;
  void LoadPreciseTiming();
  void LoadCounts();
  void CountMinute();
  void LogMinutesEvent() const;
  void UpdateDayKey();
  void CountActiveSeconds();
  void SaveActiveSeconds();

  DateTime m_firstTime;
  DateTime m_preciseFirstOpenUtc;
  int m_countDayKey = 0;
  int m_countMinutes = 0;
  int m_count10Minutes = 0;
  float m_countTime = 0;

  double m_activePlaySeconds = 0;
  double m_activePlaySecondsSinceCache = 0;
  bool m_hasApplicationFocus = true;
  bool m_skipNextActiveTimeFrame = false;
};

}  // namespace pebblor
