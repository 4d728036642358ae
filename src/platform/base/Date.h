#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pebblor {

// A reading of a calendar and clock, in UTC or in local time: it does not know which.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Midnight at the start of that day.
inline DateTime DateOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }

// Patterns are like "yyyy-MM-dd HH:mm:ss".
std::string FormatDate(DateTime time, std::string_view pattern);
// Nothing unless the whole text fits the pattern and is a real date.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);

}  // namespace pebblor
