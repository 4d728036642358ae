#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace pebblor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// An axis-aligned rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

// A rectangle that may be turned: its middle, the unit direction of its length, and half its width and its length.
struct TurnedRect {
  Vec2 center{0};
  Vec2 along{0, 1};
  Vec2 half{0};

  // A quarter turn clockwise from `along`, when y is drawn upwards.
  Vec2 Across() const { return {along.y, -along.x}; }
  // From its middle to its edge, measured along a unit direction.
  float Reach(Vec2 direction) const;
  // From a point to the nearest point of it; 0 for one on it or within it.
  float DistanceFrom(Vec2 point) const;
  // How far the two reach into each other along the direction in which they do so least; 0 or less when apart.
  float Depth(const TurnedRect& other) const;
  bool Overlaps(const TurnedRect& other) const { return Depth(other) > 0; }
};

// A value that is not a number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// `part / whole` within 0..1; a whole of 0 or less counts as complete.
constexpr float Progress(float part, float whole) { return whole > 0 ? Clamp01(part / whole) : 1; }

// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

// The one way a number read from outside, from a save or a document, becomes an integer: it truncates towards zero,
// a value out of T's range saturates, and one that is not a number gives 0.
template <std::integral T, class From>
requires std::is_arithmetic_v<From>
constexpr T Saturated(From value) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_floating_point_v<From>) {
    if (std::isnan(value)) return 0;
    // The limits as doubles: the highest rounds up to 2^63 for 64 bits, which is itself out of range.
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
  } else {
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<T>(value);
  }
}

inline int ToInt(double value) { return Saturated<int>(value); }

// Zero for a vector shorter than 1e-5.
Vec3 Normalized(Vec3 v);

// Euler angles are applied z, then x, then y; yaw 90 faces +x.
Quat FromEuler(Vec3 degrees);
// Each angle is within 0..360.
Vec3 ToEuler(Quat rotation);
// No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// One step of a critically damped approach to `target`; `velocity` carries the state between steps.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace pebblor
