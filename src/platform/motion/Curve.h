#pragma once

#include <span>
#include <vector>

#include "platform/base/Math.h"

namespace pebblor {

enum class PathType { Linear, CatmullRom };

// A way through points, measured so that it can be travelled at even speed. Distances are clamped to its ends.
class Curve {
 public:
  // A point that repeats the one before it is dropped. No points at all stand for the origin.
  Curve(std::span<const Vec3> points, PathType type);

  float Length() const { return m_samples.back().distance; }
  Vec3 PointAt(float distance) const;
  // Of unit length; zero on a curve of no length.
  Vec3 DirectionAt(float distance) const;

 private:
  struct Sample {
    Vec3 point;
    Vec3 direction;
    float distance;
  };

  void Append(Vec3 point, Vec3 direction);
  void AppendSmooth(Vec3 before, Vec3 from, Vec3 to, Vec3 after);
  Sample At(float distance) const;

  std::vector<Sample> m_samples;
};

}  // namespace pebblor
