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

  // The seconds that a virtual clock holds, and that a saved moment may name: the years 1970 to 9999, in Unix seconds.
  static constexpr std::int64_t kFirstSecond = 0;
  static constexpr std::int64_t kLastSecond = 253'402'300'799;
  // False also for a number that is not one.
  static constexpr bool Holds(double unixSeconds) {
    return unixSeconds >= static_cast<double>(kFirstSecond) && unixSeconds <= static_cast<double>(kLastSecond);
  }

  // Moves a virtual clock, also backwards, and returns true; or returns false and leaves it as it is where it would go
  // outside the seconds that it holds. The system's clock is not moved.
  bool Advance(double seconds);

 private:
  std::optional<std::chrono::sys_time<std::chrono::microseconds>> m_virtualNow;
  std::chrono::minutes m_utcOffset{};
};

}  // namespace pebblor
