#pragma once

#include <cstdint>

#include "platform/base/Date.h"

// Unix time stamps, in which the model saves the start and end of its timers.
namespace pebblor::TimeMgr {

// Now, in seconds or else in milliseconds. Seconds are rounded to the nearest, halves to even.
std::int64_t GetTimeStamp(bool seconds = true);
// The same for `date`, taken as it reads, whatever its time zone.
std::int64_t GetTimeStamp(DateTime date, bool seconds = true);
// A stamp outside the years 1 to 9999 gives the nearest date within them.
DateTime TimeSpanToDateTime(std::int64_t seconds);

}  // namespace pebblor::TimeMgr
