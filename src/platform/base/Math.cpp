/*
 * Builds and reads rotations, eases a point towards a target and measures turned rectangles.
 * Directions shorter than kShortest normalize to an exact zero vector, which LookRotation tests
 * for before it builds its axes.
 */
#include "platform/base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pebblor {
namespace {

constexpr float kShortest = 1e-5f;

float WrapDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // Rounding noise just below 0 must not become 360.
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kShortest ? v / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 half = glm::radians(degrees) * 0.5f;
  const Vec3 c = glm::cos(half);
  const Vec3 s = glm::sin(half);
  return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 ToEuler(Quat rotation) {
  // The third column is the turned forward axis, and its height gives a pitch within -90..90
  // before wrapping. Pitch 100 therefore reads back as pitch 80, yaw 180 and roll 180, which is
  // the same rotation.
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = std::atan2(-m[2].y, level);
  // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
  if (level < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // Here up is zero or parallel to forward, so another axis stands in, picked so that it cannot be
  // parallel as well.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const Vec3 offset = current - target;
  // This is the exact motion of a critically damped spring over deltaTime, not a small-step
  // estimate, so long steps do not blow up.
  const Vec3 drift = (velocity + omega * offset) * deltaTime;
  const Vec3 next = (offset + drift) * decay;
  velocity = (velocity - omega * drift) * decay;
  const bool overshoots = glm::dot(offset, next) < 0;
  // Close enough is there, so that what follows a still target comes to a real rest.
  if (overshoots || glm::length(next) < kShortest) {
    velocity = Vec3(0);
    return target;
  }
  return target + next;
}

float TurnedRect::Reach(Vec2 direction) const {
  return half.x * std::abs(glm::dot(Across(), direction)) + half.y * std::abs(glm::dot(along, direction));
}

float TurnedRect::DistanceFrom(Vec2 point) const {
  const Vec2 offset = point - center;
  // Folding by symmetry puts the point in the positive quarter, so one corner stands for all four.
  const Vec2 local{std::abs(glm::dot(offset, Across())), std::abs(glm::dot(offset, along))};
  return glm::length(glm::max(local - half, Vec2(0)));
}

float TurnedRect::Depth(const TurnedRect& other) const {
  float depth = std::numeric_limits<float>::max();
  for (const Vec2 axis : {Across(), along, other.Across(), other.along}) {
    // Rectangles are apart if a gap shows along one of their side directions. Squares with half
    // sizes of 1 and centers 1.5 apart in x give 0.5 along x and 2 along y, so the depth is 0.5.
    depth = std::min(depth, Reach(axis) + other.Reach(axis) - std::abs(glm::dot(other.center - center, axis)));
  }
  return depth;
}

}  // namespace pebblor
