#pragma once

#include <chrono>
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

  // Moves a virtual clock, also backwards. The system's clock is not moved.
  void Advance(double seconds);

 private:
  std::optional<std::chrono::sys_time<std::chrono::microseconds>> m_virtualNow;
  std::chrono::minutes m_utcOffset{};
};

}  // namespace pebblor
