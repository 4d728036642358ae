#pragma once

#include <cstdint>

#include "framework/IntervalTimer.h"
#include "framework/Saved.h"
#include "framework/SingletonComponent.h"

namespace pebblor {

// Reports the minutes played to the analytics: all of them, and separately those of the first day.
class TimeCountCtrl : public SingletonComponent<TimeCountCtrl> {
 public:
  // Call it before the component's first frame.
  void Init();

 private:
  static constexpr float kMinute = 60;

  void OnUpdate() override;
  void CheckDate();
  void LogEvent() const;
  void LogLimitEvent() const;

  Saved<std::int64_t> m_firstGameDate;
  // Days since the first, catching up by one at each check.
  Saved<int> m_limitDay;
  Saved<int> m_countMinute;
  Saved<int> m_limitCountMinute;
  IntervalTimer m_countTimer{kMinute};
  IntervalTimer m_limitTimer{kMinute};
};

}  // namespace pebblor
