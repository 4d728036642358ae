/*
 * Finds the enabled collider that a ray meets first. Enabling and disabling keep a shared set in
 * the registry up to date; Nearest walks that set and DistanceAlong tests one box.
 */
#include "platform/input/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/ActiveSet.h"
#include "platform/core/Node.h"
#include "platform/core/Registry.h"

namespace pebblor {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kParallel = 1e-6f;

ActiveSet<Collider>& Colliders() { return Registry::Get<ActiveSet<Collider>>(); }

}  // namespace

Collider* Collider::Nearest(Vec3 origin, Vec3 direction) {
  Collider* nearest = nullptr;
  float least = kFar;
  Colliders().ForEach([&](Collider& collider) {
    const float distance = collider.DistanceAlong(origin, direction).value_or(kFar);
    // A miss counts as kFar and so never wins; between equal distances the first one visited
    // stays.
    if (distance >= least) return;
    least = distance;
    nearest = &collider;
  });
  return nearest;
}

Vec3 Collider::WorldCenter() const { return GetNode().ToWorld(m_center); }

void Collider::Load(const Props& props) {
  props.Expect({"size", "center"});
  m_size = props.Get("size", m_size);
  m_center = props.Get("center", m_center);
}

void Collider::OnEnable() { Colliders().Add(*this); }

void Collider::OnDisable() { Colliders().Remove(*this); }

std::optional<float> Collider::DistanceAlong(Vec3 origin, Vec3 direction) const {
  const Node& node = GetNode();
  // A mirrored node has a negative scale, hence the absolute value. A box that is flat along one
  // or two axes can still be hit.
  const Vec3 half = glm::abs(m_size * node.WorldScale()) * 0.5f;
  if (half == Vec3(0)) return std::nullopt;
  // The conjugate undoes a unit rotation, so in these coordinates the box's faces line up with the
  // axes.
  const Quat toBox = glm::conjugate(node.Rotation());
  const Vec3 start = toBox * (origin - WorldCenter());
  const Vec3 step = toBox * direction;

  // Starting at 0 ignores what lies behind the origin, and gives 0 for a ray that starts inside.
  // Distances are in lengths of `direction`.
  float enter = 0;
  float leave = kFar;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(step[axis]) < kParallel) {
      // A ray parallel to these two faces never crosses them, so it has to start between them.
      if (std::abs(start[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    // With a start of -5, a step of 1 and a half size of 1, the ray is between these faces from 4
    // to 6.
    const float middle = -start[axis] / step[axis];
    const float reach = half[axis] / std::abs(step[axis]);
    enter = std::max(enter, middle - reach);
    leave = std::min(leave, middle + reach);
  }
  // The ray is inside the box only where all three spans overlap.
  if (enter > leave) return std::nullopt;
  return enter;
}

}  // namespace pebblor
