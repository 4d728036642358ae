#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/base/Math.h"

namespace pebblor {

class Props;

// An axis-aligned box; empty until a point is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
};

using Corners = std::array<std::uint32_t, 3>;

// The triangles of one solid in its own space, before it is placed and coloured. The cross product of a triangle's
// first two edges points out of the solid.
struct Surface {
  struct Point {
    Vec3 position;
    Vec3 normal;
    // For patterns: across from 0 to 1, and along in units.
    Vec2 uv{0};
    // From 0 to 1: where it lies in a gradient.
    float blend = 0;
  };

  // The surface that a solid's shape and modifiers describe. Throws ContentError.
  static Surface Of(const Props& solid);

  std::uint32_t Add(Vec3 position, Vec3 normal);
  // Corners may come in either order: the triangle faces the way its normals do. One without area is left out.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

  Vec3 FaceNormal(const Corners& triangle) const;
  Bounds Measure() const;

  std::vector<Point> points;
  std::vector<Corners> triangles;
};

// What takes normals along with `transform`, up to their length. It stays usable when an axis is scaled to nothing.
glm::mat3 NormalMatrix(const glm::mat3& transform);

}  // namespace pebblor
