#pragma once

#include <cmath>
#include <string>

#include "platform/base/Format.h"

namespace pebblor {

// How countdowns are written, to the nearest second.

// Like "04:59". Whole hours are left out.
inline std::string MinutesText(double seconds) { return FormatDuration(std::round(seconds), R"(mm\:ss)"); }
// Like "01:04:59". Whole days are left out.
inline std::string HoursText(double seconds) { return FormatDuration(std::round(seconds), R"(hh\:mm\:ss)"); }

}  // namespace pebblor
