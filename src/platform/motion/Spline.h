#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace pebblor {

class Curve;

struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

// A road or conveyor through points in its node's space.
//
//   Spline = { points = { { 0, 0, 0 }, { 2, 0, 0 }, { 2, 0, 3 } } }
//
// It is a smooth curve through the points. With `radius = 0.5` it runs straight between them instead, and rounds each
// corner with that radius (0 keeps them sharp).
class Spline : public Component {
 public:
  // Lengths and poses are the world's. The node's scale must be the same on every axis.
  float Length() const;
  // Faces along the way. The distance is clamped to the ends.
  Pose PoseAt(float distance) const;

 private:
  void Load(const Props& props) override;

  std::shared_ptr<const Curve> m_curve;
};

// Puts its node on a spline: the nearest among its parents, unless it is given another.
class SplineFollower : public Component {
 public:
  void SetSpline(const Spline& spline) { m_spline = &spline; }
  void SetDistance(float distance);

 private:
  const Spline* m_spline = nullptr;
};

}  // namespace pebblor
