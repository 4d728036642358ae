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
  // Straight between the points, with each corner rounded from `radius` before it to `radius` after it.
  static Curve Rounded(std::span<const Vec3> points, float radius);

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

  explicit Curve(Vec3 start) : m_samples{{start, Vec3(0), 0}} {}

  Vec3 End() const { return m_samples.back().point; }
  void Append(Vec3 point, Vec3 direction);
  void LineTo(Vec3 to);
  void BezierTo(Vec3 firstHandle, Vec3 secondHandle, Vec3 to);
  Sample At(float distance) const;

  std::vector<Sample> m_samples;
};

}  // namespace pebblor
