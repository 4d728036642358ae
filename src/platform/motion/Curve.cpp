#include "platform/motion/Curve.h"

#include <algorithm>

namespace pebblor {
namespace {

constexpr int kStepsPerBend = 24;

// Never empty.
std::vector<Vec3> Distinct(std::span<const Vec3> points) {
  constexpr float kSamePoint = 1e-4f;
  std::vector<Vec3> distinct{points.empty() ? Vec3(0) : points.front()};
  for (const Vec3 point : points) {
    if (glm::distance(point, distinct.back()) > kSamePoint) distinct.push_back(point);
  }
  if (!points.empty()) distinct.back() = points.back();
  return distinct;
}

// The Catmull-Rom tangent at a point, as a Bezier handle for a side of that length. It is shortened beside a short
// side, where it would make a loop.
Vec3 Handle(const std::vector<Vec3>& points, std::size_t index, float side) {
  const std::size_t before = index > 0 ? index - 1 : index;
  const std::size_t after = std::min(index + 1, points.size() - 1);
  const Vec3 handle = (points[after] - points[before]) / (3.f * static_cast<float>(after - before));
  return Normalized(handle) * std::min(glm::length(handle), side / 2);
}

}  // namespace

Curve::Curve(std::span<const Vec3> points, PathType type) {
  const std::vector<Vec3> knots = Distinct(points);
  m_samples.push_back({knots.front(), Vec3(0), 0});
  for (std::size_t i = 1; i < knots.size(); ++i) {
    if (type == PathType::Linear) {
      LineTo(knots[i]);
    } else {
      const float side = glm::distance(knots[i - 1], knots[i]);
      BezierTo(knots[i - 1] + Handle(knots, i - 1, side), knots[i] - Handle(knots, i, side), knots[i]);
    }
  }
}

Curve Curve::Rounded(std::span<const Vec3> points, float radius) {
  // With its handles this far towards the corner, a right angle becomes a quarter of a circle.
  constexpr float kCircleHandle = 0.5523f;
  const std::vector<Vec3> knots = Distinct(points);
  Curve curve(knots.front());
  for (std::size_t i = 1; i + 1 < knots.size(); ++i) {
    const Vec3 in = knots[i] - knots[i - 1];
    const Vec3 out = knots[i + 1] - knots[i];
    const float cut = std::min({radius, glm::length(in) / 2, glm::length(out) / 2});
    const Vec3 from = knots[i] - Normalized(in) * cut;
    const Vec3 to = knots[i] + Normalized(out) * cut;
    curve.LineTo(from);
    if (cut > 0) curve.BezierTo(Lerp(from, knots[i], kCircleHandle), Lerp(to, knots[i], kCircleHandle), to);
  }
  curve.LineTo(knots.back());
  return curve;
}

void Curve::Append(Vec3 point, Vec3 direction) {
  if (m_samples.size() == 1) m_samples.front().direction = direction;
  m_samples.push_back({point, direction, Length() + glm::distance(End(), point)});
}

// A sample at either end, so that the direction changes at the corner and not on the way to it.
void Curve::LineTo(Vec3 to) {
  const Vec3 direction = Normalized(to - End());
  if (direction == Vec3(0)) return;
  Append(End(), direction);
  Append(to, direction);
}

void Curve::BezierTo(Vec3 firstHandle, Vec3 secondHandle, Vec3 to) {
  const Vec3 from = End();
  Append(from, Normalized(firstHandle - from));
  for (int step = 1; step <= kStepsPerBend; ++step) {
    const float t = static_cast<float>(step) / kStepsPerBend;
    const Vec3 middle = glm::mix(firstHandle, secondHandle, t);
    const Vec3 behind = glm::mix(glm::mix(from, firstHandle, t), middle, t);
    const Vec3 ahead = glm::mix(middle, glm::mix(secondHandle, to, t), t);
    Append(glm::mix(behind, ahead, t), Normalized(ahead - behind));
  }
}

Curve::Sample Curve::At(float distance) const {
  if (!(distance > 0)) return m_samples.front();
  const auto next = std::ranges::upper_bound(m_samples, distance, {}, &Sample::distance);
  if (next == m_samples.end()) return m_samples.back();
  const Sample& last = *std::prev(next);
  const float t = Progress(distance - last.distance, next->distance - last.distance);
  return {Lerp(last.point, next->point, t), Lerp(last.direction, next->direction, t), distance};
}

Vec3 Curve::PointAt(float distance) const { return At(distance).point; }

Vec3 Curve::DirectionAt(float distance) const { return Normalized(At(distance).direction); }

}  // namespace pebblor
