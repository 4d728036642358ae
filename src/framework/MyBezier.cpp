#include "framework/MyBezier.h"

#include <algorithm>
#include <array>

#include "framework/ToolMgr.h"

namespace pebblor::MyBezier {
namespace {

// Steps along one corner.
constexpr int kBaseCount = 3;

using Corner = std::array<Vec3, 3>;
using ControlPoints = std::array<Vec3, 5>;

ControlPoints PathControlPointGenerator(const Corner& corner) {
  constexpr float kSamePointSquared = 1e-10f;
  const auto& [first, middle, last] = corner;
  if (glm::dot(last - first, last - first) < kSamePointSquared) return {middle, first, middle, last, middle};
  return {2.f * first - middle, first, middle, last, 2.f * last - middle};
}

// Catmull-Rom, with `t` within 0..1 over all sections.
Vec3 Interp(const ControlPoints& points, float t) {
  const int sections = static_cast<int>(points.size()) - 3;
  const int i = std::min(static_cast<int>(t * sections), sections - 1);
  const float u = t * sections - i;
  const Vec3 a = points[i], b = points[i + 1], c = points[i + 2], d = points[i + 3];
  return 0.5f * ((-a + 3.f * b - 3.f * c + d) * (u * u * u) + (2.f * a - 5.f * b + 4.f * c - d) * (u * u) +
                 (c - a) * u + 2.f * b);
}

void AppendTrackPoints(const Corner& corner, std::vector<Vec3>& path) {
  const ControlPoints controls = PathControlPointGenerator(corner);
  // Two roundings that meet share the point where they do.
  if (path.back() != corner.front()) path.push_back(corner.front());
  for (int i = 1; i < kBaseCount; ++i) path.push_back(Interp(controls, static_cast<float>(i) / kBaseCount));
  path.push_back(corner.back());
}

}  // namespace

std::vector<Vec3> GetCurvePath(std::span<const Vec3> points, float offset) {
  if (points.empty()) return {};
  const std::size_t last = points.size() - 1;
  // A straight between two corners gives each at most half of it, and one from an end gives its corner all of it, so
  // that no rounding reaches past the next and runs the path back on itself.
  const auto share = [&](std::size_t from, std::size_t to) {
    const float length = glm::distance(points[from], points[to]);
    return to == 0 || to == last ? length : length / 2;
  };
  std::vector<Vec3> path{points.front()};
  for (std::size_t i = 1; i < last; ++i) {
    const float rounding = std::min({offset, share(i, i - 1), share(i, i + 1)});
    const auto towards = [&](Vec3 other) { return points[i] + Normalized(other - points[i]) * rounding; };
    AppendTrackPoints({towards(points[i - 1]), points[i], towards(points[i + 1])}, path);
  }
  if (path.back() != points.back()) path.push_back(points.back());
  return path;
}

float PathLength(std::span<const Vec3> points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

PointData InterpCurvePath(std::span<const Vec3> points, float distance) {
  if (points.size() < 2) return {.pos = points.empty() ? Vec3(0) : points.front()};
  const auto segment = [points](std::size_t i) { return points[i + 1] - points[i]; };

  std::size_t i = 0;
  float before = 0;
  for (; i + 2 < points.size() && before + glm::length(segment(i)) < distance; ++i) before += glm::length(segment(i));

  const float along = distance - before;
  const float t = Progress(along, glm::length(segment(i)));
  // The heading comes round from the segment before over no more than that one's length, so that a long straight
  // after a corner is driven straight and not aslant.
  const std::size_t previous = i == 0 ? 0 : i - 1;
  const float turn = Progress(along, std::min(glm::length(segment(i)), glm::length(segment(previous))));
  const Vec3 heading = Lerp(Normalized(segment(previous)), Normalized(segment(i)), turn);
  return {.pos = Lerp(points[i], points[i + 1], t),
          .euler = {0, ToolMgr::SignedAngleBetween(kForward, heading, kUp), 0}};
}

}  // namespace pebblor::MyBezier
