#pragma once

#include "framework/PointData.h"

namespace pebblor {

class SplineFollower;

// A conveyor or road along the Spline on its node, traced by its child "Follower". Points are in the world, and clamped
// to the ends.
class PathProxy : public Component {
 public:
  void Init();

  float TotalLength() const { return m_totalLength; }
  PointData GetPoint(float progress) const;
  // `progress` becomes the share of the way that `distance` is.
  PointData GetPoint(float distance, float& progress) const;

 private:
  PointData SetFollower(float distance) const;

  SplineFollower* m_follower = nullptr;
  float m_totalLength = 0;
};

// A straight way from the child "Start" to the child "Target". Points are in the world, and clamped to the ends.
class LinePathProxy : public Component {
 public:
  void Init();

  float TotalLength() const { return m_totalLength; }
  PointData GetPoint(float progress) const;

 private:
  Node* m_startPoint = nullptr;
  Node* m_targetPoint = nullptr;
  float m_totalLength = 0;
  Vec3 m_euler{0};
};

}  // namespace pebblor
