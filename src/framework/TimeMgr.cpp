/*
 * Converts between dates and Unix time stamps.
 */
#include "framework/TimeMgr.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace pebblor::TimeMgr {
namespace {

constexpr std::int64_t kEarliestStamp = -62'135'596'800;
constexpr std::int64_t kLatestStamp = 253'402'300'799;

}  // namespace

std::int64_t GetTimeStamp(bool seconds) { return GetTimeStamp(Clock::UtcNow(), seconds); }

std::int64_t GetTimeStamp(DateTime date, bool seconds) {
  const auto sinceEpoch = date.time_since_epoch();
  // Halves go to the even second: 1500 ms gives 2, and so does 2500 ms.
  return seconds ? std::chrono::round<std::chrono::seconds>(sinceEpoch).count() : sinceEpoch.count();
}

DateTime TimeSpanToDateTime(std::int64_t seconds) {
  // Clamped before the conversion, because an extreme count of seconds could overflow in the finer
  // unit of DateTime.
  return DateTime(std::chrono::seconds(std::clamp(seconds, kEarliestStamp, kLatestStamp)));
}

}  // namespace pebblor::TimeMgr
