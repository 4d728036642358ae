#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/base/Date.h"

namespace pebblor {

// The wall clock and time zone: the system's, or a virtual pair that moves only with the frames and when told to.
class Clock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow();

  Clock() = default;
  explicit Clock(DateTime utc, std::chrono::minutes utcOffset = {});

  // The last second that a virtual clock holds, the end of the year 9999 in Unix seconds; the first is 0.
  static constexpr std::int64_t kLastSecond = 253'402'300'799;

  // Moves a virtual clock, also backwards, and returns true; or returns false and leaves it as it is where it would go
  // outside the seconds that it holds. The system's clock is not moved.
  bool Advance(double seconds);

 private:
  std::optional<std::chrono::sys_time<std::chrono::microseconds>> m_virtualNow;
  std::chrono::minutes m_utcOffset{};
};

}  // namespace pebblor
