#include "platform/core/Clock.h"

#include <ctime>

#include "platform/core/Engine.h"

namespace pebblor {

using namespace std::chrono;

Clock::Clock(DateTime utc, minutes utcOffset) : m_virtualNow(utc), m_utcOffset(utcOffset) {}

DateTime Clock::UtcNow() {
  const Clock& clock = Engine::Current().WallClock();
  return clock.m_virtualNow ? floor<milliseconds>(*clock.m_virtualNow) : floor<milliseconds>(system_clock::now());
}

DateTime Clock::LocalNow() {
  const Clock& clock = Engine::Current().WallClock();
  const DateTime utc = UtcNow();
  if (clock.m_virtualNow) return utc + clock.m_utcOffset;
  const std::time_t now = system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&now, &local);
  return utc + seconds(local.tm_gmtoff);
}

void Clock::Advance(double elapsed) {
  if (m_virtualNow) *m_virtualNow += round<microseconds>(duration<double>(elapsed));
}

}  // namespace pebblor
