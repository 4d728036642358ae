/*
 * Answers with the virtual time of the engine's Clock when it has one, else with the system's,
 * both cut down to whole milliseconds.
 */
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
  // tm_gmtoff is the offset from UTC in seconds at that moment, daylight saving included.
  return utc + seconds(local.tm_gmtoff);
}

bool Clock::Advance(double elapsed) {
  if (!m_virtualNow) return true;
  const double then = duration<double>(m_virtualNow->time_since_epoch()).count() + elapsed;
  // Tested before the conversion to microseconds, so NaN or a huge step never reaches it.
  if (!Holds(then)) return false;
  *m_virtualNow += round<microseconds>(duration<double>(elapsed));
  return true;
}

}  // namespace pebblor
