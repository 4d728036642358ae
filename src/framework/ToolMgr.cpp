/*
 * Stateless helpers for random numbers, rounding, colours, angles, canvas positions and the daily
 * countdown.
 */
#include "framework/ToolMgr.h"

#include <cmath>

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace pebblor::ToolMgr {

// The upper bound passed on is one past `max`, so `max` must be below the largest int.
int RangeWithMax(int min, int max) { return Random::Range(min, max + 1); }

// With `mul` 10, 0.25 becomes 2.5, rounds to 2 and gives 0.2. `mul` must not be zero.
float FloatRound(float value, float mul) { return std::nearbyint(value * mul) / mul; }

Color HexToColor(std::string_view text) {
  const auto color = Color::Parse(text);
  if (!color) Log::Error("Hex {} To Color Failed!", text);
  return color.value_or(Color{0, 0, 0, 0});
}

Vec3 GetRotPos(Vec3 position, Vec3 center, float angle, bool yAxis) {
  const float cos = std::cos(glm::radians(angle));
  const float sin = std::sin(glm::radians(angle));
  const Vec3 d = position - center;
  // With `yAxis` and 90 degrees about the origin, (1, 0, 0) goes to (0, 0, 1).
  return center + (yAxis ? Vec3(d.x * cos - d.z * sin, 0, d.z * cos + d.x * sin)
                         : Vec3(d.x * cos - d.y * sin, d.y * cos + d.x * sin, 0));
}

float SignedAngleBetween(Vec3 a, Vec3 b, Vec3 normal) {
  constexpr float kNoLength = 1e-15f;
  constexpr float kFullTurn = 360;
  const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  // Rounding can push the quotient just past 1, where acos would give NaN, hence the clamp.
  float angle = lengths < kNoLength ? 0 : glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
  if (glm::dot(normal, glm::cross(a, b)) < 0) angle = -angle;
  // -90 becomes 270, and 0 becomes 360.
  return angle > 0 ? angle : angle + kFullTurn;
}

Vec2 ScreenToUI(Vec2 screenPoint) {
  const Vec2 screen = Screen::Size();
  // Both axes scale by the width ratio: on a screen 1500 wide, x = 1500 gives (1500 - 750) * 0.5 =
  // 375.
  return (screenPoint - screen / 2.f) * (kWindowScale.x / screen.x);
}

Vec3 WorldPosToUI(Vec3 position, const Camera& camera) { return {ScreenToUI(camera.WorldToScreen(position)), 0}; }

std::string GetNexDayIntervalDes() {
  const DateTime now = Clock::LocalNow();
  // DateOf drops the time of day, so 16:00:30 leaves 07:59:30.
  const std::chrono::duration<double> left = DateOf(now) + std::chrono::days(1) - now;
  return FormatDuration(left.count(), R"(hh\:mm\:ss)");
}

}  // namespace pebblor::ToolMgr
