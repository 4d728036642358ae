#pragma once

#include <cmath>
#include <string>

#include "platform/base/Format.h"

namespace pebblor {

// Like "04:59", to the nearest second. Whole hours are left out.
inline std::string MinutesText(double seconds) { return FormatDuration(std::round(seconds), R"(mm\:ss)"); }

}  // namespace pebblor
