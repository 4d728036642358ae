/*
 * Builds solids and strips as points with normals, joined into triangles. Round forms are a
 * profile of joints that Revolve turns about the y axis, while extrusions, ribbons and pipes lay
 * one row of points for each corner of a line; Weave joins the rows into a sheet. Weave takes the
 * last points of the surface, so it has to run before caps and fans add theirs. The builders count
 * on Surface::Triangle to turn triangles by their normals and to drop those without area, which
 * lets them put points on top of each other and ignore winding.
 */
#include "platform/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include "platform/content/Props.h"

namespace pebblor::Shapes {
namespace {

using Index = std::uint32_t;

constexpr float kPi = std::numbers::pi_v<float>;
// Edges that meet at less than 40 degrees are shaded as one curve.
constexpr float kSmoothCosine = 0.766f;
// How far a mitred corner may reach, in widths.
constexpr float kMitreLimit = 2.5f;
constexpr float kLargestBevel = 0.49f;

// A corner of a line in the plane. A sharp one comes twice, once with the normal of each edge.
struct Joint {
  Vec2 position;
  Vec2 normal;
  // Moving by this shifts both edges outwards by 1.
  Vec2 mitre;
};

Vec3 OnGround(Vec2 point, float y = 0) { return {point.x, y, point.y}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// From (0, 0) to (0, 1) this gives (1, 0). It points outwards from a climbing profile and from an
// anticlockwise outline.
Vec2 RightOf(Vec2 from, Vec2 to) { return Vec2(Normalized(Vec3(to.y - from.y, from.x - to.x, 0))); }

// The normals of the edges before and after a point; an open end has the same on both sides.
std::pair<Vec2, Vec2> NormalsAt(std::span<const Vec2> line, std::size_t i, bool closed) {
  const std::size_t count = line.size();
  // Adding `count` first keeps the unsigned index from wrapping at 0.
  const Vec2 before = RightOf(line[(i + count - 1) % count], line[i]);
  const Vec2 after = RightOf(line[i], line[(i + 1) % count]);
  return {!closed && i == 0 ? after : before, !closed && i + 1 == count ? before : after};
}

Vec2 Mitre(Vec2 before, Vec2 after) {
  // The product with either normal is 1, which makes both edges shift alike. At a right angle the
  // length is 1.41. The floor of 0.32 stops its growth at 2.5 and avoids dividing by 0 where a
  // line doubles straight back.
  return (before + after) / std::max(1 + glm::dot(before, after), 2 / (kMitreLimit * kMitreLimit));
}

std::vector<Joint> Joints(std::span<const Vec2> line, bool closed) {
  std::vector<Joint> joints;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto [before, after] = NormalsAt(line, i, closed);
    const Vec2 mitre = Mitre(before, after);
    if (glm::dot(before, after) > kSmoothCosine) {
      joints.push_back({line[i], glm::normalize(mitre), mitre});
    } else {
      joints.push_back({line[i], before, mitre});
      joints.push_back({line[i], after, mitre});
    }
  }
  // Comes round to the first joint again, so that Weave fills the last edge too. A square has
  // eight joints and this ninth.
  if (closed) joints.push_back(joints.front());
  return joints;
}

// Joins the last `rows` times `columns` points into a sheet.
void Weave(Surface& surface, std::size_t rows, std::size_t columns) {
  // Expects the points row by row, and at least this many, or the subtraction would wrap. Three
  // rows of four columns make six quads.
  const std::size_t first = surface.points.size() - rows * columns;
  for (std::size_t row = 0; row + 1 < rows; ++row) {
    for (std::size_t column = 0; column + 1 < columns; ++column) {
      const Index at = first + row * columns + column;
      surface.Quad(at, at + 1, at + columns + 1, at + columns);
    }
  }
}

// Starts at +z and turns towards +x. A full circle still gets a last row on top of its first, as
// the sheet doesn't wrap. `segments` must be above 0, since it divides the angle. Joints at radius
// 0 fall together, and the quads there shrink to triangles.
Surface Revolve(std::span<const Joint> profile, int segments, float arc) {
  Surface surface;
  for (int step = 0; step <= segments; ++step) {
    const float angle = glm::radians(arc) * step / segments;
    const Vec3 outwards(std::sin(angle), 0, std::cos(angle));
    for (const Joint& joint : profile) {
      surface.Add(outwards * joint.position.x + kUp * joint.position.y,
                  outwards * joint.normal.x + kUp * joint.normal.y);
    }
  }
  Weave(surface, segments + 1, profile.size());
  return surface;
}

// Part of a circle, anticlockwise from straight down.
std::vector<Joint> Arc(Vec2 centre, float radius, float radians, int steps) {
  std::vector<Joint> joints;
  for (int step = 0; step <= steps; ++step) {
    const float angle = radians * step / steps;
    const Vec2 normal(std::sin(angle), -std::cos(angle));
    // `mitre` is not filled in, as Revolve reads only positions and normals.
    joints.push_back({centre + normal * radius, normal});
  }
  return joints;
}

// Without repeated points, and with the outside on the right.
std::vector<Vec2> Tidied(std::span<const Vec2> outline) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
  std::vector<Vec2> points(outline.begin(), outline.end());
  // Repeats go before the points are counted and before normals are taken, as an edge of no length
  // has no direction.
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  if (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
  if (points.size() < 3) throw ContentError("points: an outline needs three");
  // Twice the signed area: the unit square taken anticlockwise gives 2. IsEar and the mitres need
  // that direction.
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  if (area < 0) std::ranges::reverse(points);
  return points;
}

bool IsEar(std::span<const Vec2> outline, std::span<const Index> left, const Corners& ear) {
  const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
  if (Cross(b - a, c - b) <= 0) return false;
  // Points are compared by place, not index, so another corner at the same spot doesn't block the
  // ear. One on its edge does.
  return std::ranges::none_of(left, [&](Index other) {
    const Vec2 p = outline[other];
    return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
           Cross(a - c, p - c) >= 0;
  });
}

// By cutting off ears. Going on after each one keeps the triangles from fanning out of a single corner.
std::vector<Corners> Triangulate(std::span<const Vec2> outline) {
  std::vector<Index> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<Corners> triangles;
  // For a square the first ear is 3 0 1; stepping over a corner then gives 1 2 3, and two points
  // are left. `misses` counts failures since the last ear, so a full round without one ends the
  // loop even if the outline can't be finished.
  for (std::size_t at = 0, misses = 0; left.size() > 2 && misses < left.size(); at = (at + 1) % left.size()) {
    const Corners ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    if (IsEar(outline, left, ear)) {
      triangles.push_back(ear);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else {
      ++misses;
    }
  }
  return triangles;
}

void AddCap(Surface& surface, std::span<const Vec2> outline, float y, float inset, Vec3 normal) {
  const Index first = surface.points.size();
  std::vector<Vec2> rim;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto [before, after] = NormalsAt(outline, i, true);
    rim.push_back(outline[i] - Mitre(before, after) * inset);
    surface.Add(OnGround(rim.back(), y), normal);
  }
  // The inset moves the corners, so the rim is triangulated and not the outline. Top and bottom
  // can share this order because Triangle turns it by the normal.
  for (const auto& [a, b, c] : Triangulate(rim)) surface.Triangle(first + a, first + b, first + c);
}

// New points give the end a hard edge. Spanning them from the first one covers only a convex ring.
void AddFan(Surface& surface, std::size_t firstOfRing, int count, Vec3 normal) {
  const Index first = surface.points.size();
  for (int i = 0; i < count; ++i) surface.Add(surface.points[firstOfRing + i].position, normal);
  for (int i = 2; i < count; ++i) surface.Triangle(first, first + i - 1, first + i);
}

}  // namespace

Surface Box(Vec3 size, float bevel, bool flatFoot) {
  bevel = std::min(bevel, std::min({size.x, size.y, size.z}) * kLargestBevel);
  // Each corner has a point on each of its three faces. Bit n of a corner's number says which end of axis n it is at.
  const auto point = [](int corner, int axis) { return static_cast<Index>(corner * 3 + axis); };
  Surface surface;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const Vec3 inset(bevel, flatFoot && side.y < 0 ? 0 : bevel, bevel);
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal(0);
      normal[axis] = side[axis];
      // A point lies on the face of its own axis and is drawn in along the others. For a unit cube
      // with a bevel of 0.1, corner 7 has (0.5, 0.9, 0.4), (0.4, 1, 0.4) and (0.4, 0.9, 0.5).
      surface.Add(side * (size * 0.5f - inset) + normal * inset + kUp * size.y * 0.5f, normal);
    }
    // Without a bevel the three points coincide, and this triangle and the strips along the edges
    // drop out.
    surface.Triangle(point(corner, 0), point(corner, 1), point(corner, 2));
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int second = (axis + 1) % 3, third = (axis + 2) % 3;
    const int along = 1 << axis, u = 1 << second, v = 1 << third;
    for (const int end : {0, along}) {
      surface.Quad(point(end, axis), point(end | u, axis), point(end | u | v, axis), point(end | v, axis));
    }
    for (const int edge : {0, u, v, u | v}) {
      surface.Quad(point(edge, second), point(edge | along, second), point(edge | along, third), point(edge, third));
    }
  }
  return surface;
}

Surface Lathe(std::span<const Vec2> profile, int segments, float arc) {
  if (profile.size() < 2) throw ContentError("points: a profile needs two");
  return Revolve(Joints(profile, false), segments, arc);
}

Surface Cylinder(float radius, float topRadius, float height, float bevel, int segments, float arc) {
  bevel = std::min(bevel, std::min(height * kLargestBevel, std::max(radius, topRadius)));
  const Vec2 foot(radius, 0), top(topRadius, height), up(0, 1);
  const Vec2 side = RightOf(foot, top);
  const Vec2 climb = Vec2(-side.y, side.x) * bevel;
  // Radius 1, height 2 and bevel 0.1 give (0, 0), (0.9, 0), (1, 0.1), (1, 1.9), (0.9, 2) and (0,
  // 2). A cone with a top radius of 0 has its rim held at 0, and the top cap vanishes.
  const std::array<Joint, 6> profile{{{{0, 0}, -up},
                                      {{std::max(radius - bevel, 0.f), 0}, -up},
                                      {foot + climb, side},
                                      {top - climb, side},
                                      {{std::max(topRadius - bevel, 0.f), height}, up},
                                      {{0, height}, up}}};
  return Revolve(profile, segments, arc);
}

Surface Heap(float radius, float height, int segments) {
  std::array<Vec2, 5> profile{{{1, 0}, {0.76f, 0.25f}, {0.46f, 0.68f}, {0.2f, 0.94f}, {0, 1}}};
  for (Vec2& point : profile) point *= Vec2(radius, height);
  std::vector<Joint> joints = Joints(profile, false);
  // All segments meet at the tip. The tilted normal of the last edge would make it look pointed.
  joints.back().normal = {0, 1};
  return Revolve(joints, segments, 360);
}

Surface Sphere(float radius, int segments, float arc) {
  // Ten segments give six steps from pole to pole. With a single step the profile would be a line
  // up the axis.
  return Revolve(Arc({0, 0}, radius, kPi, std::max(segments * 3 / 5, 2)), segments, arc);
}

Surface Torus(float radius, float thickness, int segments, int sides, float arc) {
  return Revolve(Arc({radius, 0}, thickness, 2 * kPi, sides), segments, arc);
}

Surface Polygon(std::span<const Vec2> outline) {
  Surface surface;
  AddCap(surface, Tidied(outline), 0, 0, kUp);
  return surface;
}

Surface Extrusion(std::span<const Vec2> outline, float height, float bevel, bool flatFoot) {
  bevel = std::min(bevel, height * kLargestBevel);
  const float footBevel = flatFoot ? 0 : bevel;
  const std::vector<Vec2> points = Tidied(outline);
  const std::vector<Joint> joints = Joints(points, true);
  Surface surface;
  // Both joints of a sharp corner share a mitre, so the bevels meet each other and the rims that
  // AddCap insets equally. Height 1 and bevel 0.1 give the levels 0, 0.1, 0.9 and 1.
  for (const Joint& joint : joints) {
    surface.Add(OnGround(joint.position - joint.mitre * footBevel), -kUp);
    surface.Add(OnGround(joint.position, footBevel), OnGround(joint.normal));
    surface.Add(OnGround(joint.position, height - bevel), OnGround(joint.normal));
    surface.Add(OnGround(joint.position - joint.mitre * bevel, height), kUp);
  }
  Weave(surface, joints.size(), 4);
  AddCap(surface, points, 0, footBevel, -kUp);
  AddCap(surface, points, height, bevel, kUp);
  return surface;
}

Surface Ribbon(std::span<const Vec3> path, float width, float offset, float height, bool closed) {
  if (path.size() < 2) throw ContentError("points: a path needs two");
  std::vector<Vec2> plan;
  for (const Vec3 point : path) plan.emplace_back(point.x, point.z);
  Surface surface;
  // A closed path visits its first point again in a row of its own, so the distance can run on
  // instead of jumping back to 0.
  const std::size_t rows = path.size() + (closed ? 1 : 0);
  const bool walled = height > 0;
  float distance = 0;
  for (std::size_t row = 0; row < rows; ++row) {
    const std::size_t i = row % path.size();
    if (row > 0) distance += glm::distance(path[row - 1], path[i]);
    const auto [before, after] = NormalsAt(plan, i, closed);
    const Vec3 right = OnGround(Mitre(before, after));
    const auto add = [&](float across, float y, Vec3 normal) {
      const Vec3 position = path[i] + right * (offset + (across - 0.5f) * width) + kUp * y;
      surface.points.push_back({position, Normalized(normal), {across, distance}, across});
    };
    if (walled) {
      add(0, 0, -right);
      add(0, height, -right);
    }
    add(0, height, kUp);
    add(1, height, kUp);
    if (walled) {
      add(1, height, right);
      add(1, 0, right);
    }
  }
  // Must match the calls of `add`: two for each wall and two for the top.
  constexpr std::size_t kWalledColumns = 6;
  Weave(surface, rows, walled ? kWalledColumns : 2);
  if (walled && !closed) {
    AddFan(surface, 0, kWalledColumns, Normalized(path[0] - path[1]));
    AddFan(surface, (rows - 1) * kWalledColumns, kWalledColumns, Normalized(path[rows - 1] - path[rows - 2]));
  }
  return surface;
}

Surface Pipe(std::span<const Vec3> path, float radius, int segments) {
  if (path.size() < 2) throw ContentError("points: a path needs two");
  const std::size_t last = path.size() - 1;
  const auto heading = [&](std::size_t i) {
    // At an end one of the differences is zero, so the heading relies on Normalized giving zero
    // for it.
    return Normalized(Normalized(path[i] - path[i > 0 ? i - 1 : 0]) +
                      Normalized(path[std::min(i + 1, last)] - path[i]));
  };
  Surface surface;
  // The start may not be parallel to the pipe, so up is used only below a slope of about 50
  // degrees.
  Vec3 side = std::abs(heading(0).y) < kSmoothCosine ? kUp : kRight;
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec3 forward = heading(i);
    // Carrying the last side along, less its forward part, keeps the rings from twisting against
    // each other.
    side = Normalized(side - forward * glm::dot(side, forward));
    for (int step = 0; step <= segments; ++step) {
      const Vec3 normal = glm::angleAxis(2 * kPi * (step + 0.5f) / segments, forward) * side;
      surface.Add(path[i] + normal * radius, normal);
    }
  }
  Weave(surface, path.size(), segments + 1);
  // Counting only `segments` points leaves out the ring's repeated last one.
  AddFan(surface, 0, segments, -heading(0));
  AddFan(surface, last * (segments + 1), segments, heading(last));
  return surface;
}

}  // namespace pebblor::Shapes
