#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/base/Date.h"

// Moments as the services save them: in units of 100 ns since the start of the year 1.
namespace pebblor::Ticks {

using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline constexpr DateTime kFirst = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime kEnd = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1);

constexpr std::int64_t From(DateTime time) { return Duration(time - kFirst).count(); }

// Nothing outside the years 1 to 9999.
constexpr std::optional<DateTime> ToDateTime(std::int64_t ticks) {
  if (ticks < 0 || ticks >= From(kEnd)) return std::nullopt;
  return kFirst + std::chrono::floor<DateTime::duration>(Duration(ticks));
}

}  // namespace pebblor::Ticks
