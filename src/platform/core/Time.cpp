/*
 * Keeps the game's clock in the registry: Advance moves it on by one frame, and the static getters
 * read what the last advance left.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Registry.h"

namespace pebblor {
namespace {

constexpr float kLongestFrame = 1.f / 3;

}  // namespace

float Time::Delta() { return Registry::Get<Time>().m_delta; }
float Time::UnscaledDelta() { return Registry::Get<Time>().m_unscaledDelta; }
double Time::Now() { return Registry::Get<Time>().m_now; }
double Time::UnscaledNow() { return Registry::Get<Time>().m_unscaledNow; }
double Time::UncappedNow() { return Registry::Get<Time>().m_uncappedNow; }
std::uint64_t Time::Frame() { return Registry::Get<Time>().m_frame; }
void Time::SetScale(float scale) { Registry::Get<Time>().m_scale = scale; }

void Time::Advance(float seconds) {
  // A stall of 2 s counts as 1/3 s and a negative step as 0. At a scale of 0.5 that stall adds 1/6
  // s to m_now, but the full 2 s to m_uncappedNow.
  m_unscaledDelta = std::clamp(seconds, 0.f, kLongestFrame);
  m_delta = m_unscaledDelta * m_scale;
  m_unscaledNow += m_unscaledDelta;
  m_uncappedNow += std::max(seconds, 0.f);
  m_now += m_delta;
  ++m_frame;
}

}  // namespace pebblor
