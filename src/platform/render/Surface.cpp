/*
 * Turns the properties of one solid into a mesh. Surface::Of has Form build the shape and then
 * changes it in an order that matters: the shape is laid along its axis, mapped for patterns and
 * gradients, stripped of dropped sides, tapered, roughened, centred and last of all cut into
 * facets. Until that last step points are moved but not renumbered, so the triangles' indices
 * hold. The shapes are built through Add, Triangle and Quad, which see to winding and leave out
 * triangles without area.
 */
#include "platform/render/Surface.h"

#include <algorithm>
#include <string>

#include "platform/content/Props.h"
#include "platform/render/Noise.h"
#include "platform/render/Shapes.h"

namespace pebblor {
namespace {

enum class Shape { Box, Wedge, Cylinder, Sphere, Torus, Heap, Lathe, Extrude, Polygon, Ribbon, Pipe };
enum class Axis { Y, X, Z };

constexpr int kSegments = 10;
constexpr int kSides = 6;
// Counts from the properties are held between 3 and this, so that the shapes don't divide by 0 or
// grow without limit.
constexpr int kMostSegments = 128;
// A triangle is flat when the sine of its sharpest corner is below about this.
constexpr float kSliver = 1e-5f;
// About 2.6 degrees, which forgives rounding but leaves a 45-degree bevel in place when the side
// next to it is dropped.
constexpr float kSameDirection = 0.999f;

Vec3 SideNamed(const std::string& name) {
  static constexpr std::array<std::pair<std::string_view, Vec3>, 6> kSidesByName{{{"bottom", {0, -1, 0}},
                                                                                  {"top", kUp},
                                                                                  {"left", {-1, 0, 0}},
                                                                                  {"right", kRight},
                                                                                  {"back", {0, 0, -1}},
                                                                                  {"front", kForward}}};
  for (const auto& [known, direction] : kSidesByName) {
    if (known == name) return direction;
  }
  throw ContentError("drop: unknown side '" + name + "'");
}

std::vector<Vec3> DroppedSides(const Props& solid) {
  if (solid["drop"].IsString()) return {SideNamed(solid.Get<std::string>("drop"))};
  std::vector<Vec3> sides;
  for (const auto& name : solid.Get("drop", std::vector<std::string>{})) sides.push_back(SideNamed(name));
  return sides;
}

// Points on the ground may leave out their y.
std::vector<Vec3> PathOf(const Props& solid) {
  std::vector<Vec3> path;
  for (const Props& point : solid["points"].Items()) {
    // The second of two numbers is z: (3, 5) becomes (3, 0, 5).
    path.push_back(point.Items().size() == 2 ? Vec3(point.As<Vec2>().x, 0, point.As<Vec2>().y) : point.As<Vec3>());
  }
  return path;
}

// Lays a standing surface along an axis, centred. What was its plan becomes its side view: (z, y) or (x, y).
void LayAlong(Surface& surface, Axis axis) {
  if (axis == Axis::Y) return;
  // Both turns are rotations and not mirrorings, so triangles keep their winding. Along x, a
  // height of 4 ends up between -2 and 2 with the foot on the left; along z, the foot faces the
  // front.
  const auto turned = [axis](Vec3 v) { return axis == Axis::X ? Vec3(v.y, v.z, v.x) : Vec3(v.x, v.z, -v.y); };
  const Vec3 middle = kUp * surface.Measure().Center().y;
  for (Surface::Point& point : surface.points) {
    point.position = turned(point.position - middle);
    point.normal = turned(point.normal);
  }
}

Surface Wedge(Vec3 size, float bevel) {
  // A plan that LayAlong makes into a side view (z, y), upright at the back and sloping down to
  // the front. Size (2, 1, 4) gives (-2, 0), (2, 0) and (-2, 1), raised by 2.
  const std::array<Vec2, 3> side{{{-size.z / 2, 0}, {size.z / 2, 0}, {-size.z / 2, size.y}}};
  Surface surface = Shapes::Extrusion(side, size.x, bevel, false);
  LayAlong(surface, Axis::X);
  return surface;
}

Surface Form(Shape shape, const Props& solid, bool flatFoot) {
  const auto number = [&](std::string_view key) { return solid.Get<float>(key); };
  const auto count = [&](std::string_view key, int usual) {
    return std::clamp(solid.Get(key, usual), 3, kMostSegments);
  };
  const auto points = [&] { return solid.Get<std::vector<Vec2>>("points"); };
  const float bevel = solid.Get("bevel", 0.f);
  const float arc = solid.Get("arc", 360.f);
  // For a pipe these are the sides of its ring, hence the lower default.
  const int segments = count("segments", shape == Shape::Pipe ? kSides : kSegments);
  switch (shape) {
    case Shape::Box:
      return Shapes::Box(solid.Get<Vec3>("size"), bevel, flatFoot);
    case Shape::Wedge:
      return Wedge(solid.Get<Vec3>("size"), bevel);
    case Shape::Cylinder:
      return Shapes::Cylinder(number("radius"), solid.Get("topRadius", number("radius")), number("height"), bevel,
                              segments, arc);
    case Shape::Sphere:
      return Shapes::Sphere(number("radius"), segments, arc);
    case Shape::Torus:
      return Shapes::Torus(number("radius"), number("thickness"), segments, count("sides", kSides), arc);
    case Shape::Heap:
      return Shapes::Heap(number("radius"), number("height"), segments);
    case Shape::Lathe:
      return Shapes::Lathe(points(), segments, arc);
    case Shape::Extrude:
      return Shapes::Extrusion(points(), number("height"), bevel, flatFoot);
    case Shape::Polygon:
      return Shapes::Polygon(points());
    case Shape::Ribbon:
      return Shapes::Ribbon(PathOf(solid), number("width"), solid.Get("offset", 0.f), solid.Get("height", 0.f),
                            solid.Get("closed", false));
    case Shape::Pipe:
      // Left to the return below, so that every way through the function ends in one without a
      // default case.
      break;
  }
  return Shapes::Pipe(PathOf(solid), number("radius"), segments);
}

// Gradients run upwards and patterns along z.
void MapToBounds(Surface& surface) {
  const Bounds bounds = surface.Measure();
  for (Surface::Point& point : surface.points) {
    const Vec3 within = point.position - bounds.min;
    // The second coordinate stays in units, so a pattern repeats on a longer solid instead of
    // stretching.
    point.uv = {Progress(within.x, bounds.Size().x), point.position.z};
    point.blend = Progress(within.y, bounds.Size().y);
  }
}

// Scales and slides each level of the surface, from not at all at the foot to fully at the top.
void Taper(Surface& surface, Vec2 topScale, Vec2 topShift) {
  const Bounds bounds = surface.Measure();
  const float height = bounds.Size().y;
  if (height <= 0) return;
  for (Surface::Point& point : surface.points) {
    const Vec2 plan(point.position.x, point.position.z);
    const float level = (point.position.y - bounds.min.y) / height;
    // Held above 0, or the matrix below could not be inverted at the tip of a pyramid.
    const Vec2 scale = glm::max(Lerp(Vec2(1), topScale, level), kSliver);
    const Vec2 lean = (plan * (topScale - 1.f) + topShift) / height;
    // With a top scale of 0.5 and a shift of 1, x = 1 at half height moves to 1 * 0.75 + 0.5 =
    // 1.25.
    const Vec2 moved = plan * scale + topShift * level;
    // Its columns say how the moved point changes with x, y and z, and must be kept in step with
    // `moved`. The inverse transpose keeps normals at right angles to the leaning sides.
    const glm::mat3 stretch(scale.x, 0, 0, lean.x, 1, lean.y, 0, 0, scale.y);
    point.position = {moved.x, point.position.y, moved.y};
    point.normal = Normalized(glm::transpose(glm::inverse(stretch)) * point.normal);
  }
}

// Points that coincide move together, so no cracks open; those at the foot stay at its level.
void Roughen(Surface& surface, float amount, int seed) {
  constexpr float kCellsPerUnit = 509.3f;
  const float foot = surface.Measure().min.y;
  for (Surface::Point& point : surface.points) {
    // The shift hangs on the seed and on a cell about 0.002 wide, not on the point's index, so the
    // doubled points of a sharp corner move alike. Going through int matters, as converting a
    // negative float straight to unsigned is undefined.
    const glm::uvec3 cell(glm::ivec3(glm::round(point.position * kCellsPerUnit)));
    Vec3 shift = Noise(Noise(Noise(Noise(seed).Bits() + cell.x).Bits() + cell.y).Bits() + cell.z).InCube() * amount;
    // An exact comparison works because `foot` was taken from these same heights before any point
    // moved.
    if (point.position.y == foot) shift.y = 0;
    point.position += shift;
  }
}

Surface Faceted(const Surface& smooth) {
  Surface faceted;
  for (const Corners& triangle : smooth.triangles) {
    const std::uint32_t first = faceted.points.size();
    const Vec3 normal = smooth.FaceNormal(triangle);
    // The copy keeps the pattern and gradient values and changes only the normal. Ten triangles
    // become thirty points.
    for (const std::uint32_t corner : triangle) faceted.points.emplace_back(smooth.points[corner]).normal = normal;
    faceted.triangles.push_back({first, first + 1, first + 2});
  }
  return faceted;
}

}  // namespace

Surface Surface::Of(const Props& solid) {
  const auto shape = solid.Choose<Shape>("shape", {{"box", Shape::Box},
                                                   {"wedge", Shape::Wedge},
                                                   {"cylinder", Shape::Cylinder},
                                                   {"sphere", Shape::Sphere},
                                                   {"torus", Shape::Torus},
                                                   {"heap", Shape::Heap},
                                                   {"lathe", Shape::Lathe},
                                                   {"extrude", Shape::Extrude},
                                                   {"polygon", Shape::Polygon},
                                                   {"ribbon", Shape::Ribbon},
                                                   {"pipe", Shape::Pipe}});
  const auto axis = solid.Choose<Axis>("axis", {{"y", Axis::Y}, {"x", Axis::X}, {"z", Axis::Z}});
  const std::vector<Vec3> dropped = DroppedSides(solid);
  // The lower bevel is left out only if the solid stands and its bottom is dropped. Once laid
  // down, its foot is at a side.
  Surface surface = Form(shape, solid, axis == Axis::Y && std::ranges::count(dropped, -kUp) > 0);
  LayAlong(surface, axis);
  // Comes before the solid is bent, so that patterns follow its plain form. A ribbon already
  // carries its distance along the path.
  if (shape != Shape::Ribbon) MapToBounds(surface);
  // Has to come before Taper and Roughen tilt the faces. Only triangles go; their points stay and
  // still count in Measure.
  for (const Vec3 side : dropped) {
    std::erase_if(surface.triangles, [&](const Corners& triangle) {
      return glm::dot(surface.FaceNormal(triangle), side) > kSameDirection;
    });
  }
  if (solid.Has("taper") || solid.Has("shift")) {
    Taper(surface, solid.Get("taper", Vec2(1)), solid.Get("shift", Vec2(0)));
  }
  if (solid.Has("rough")) Roughen(surface, solid.Get<float>("rough"), solid.Get("seed", 0));
  if (solid.Get("center", false)) {
    const float middle = surface.Measure().Center().y;
    for (Point& point : surface.points) point.position.y -= middle;
  }
  // Facets come last because their normals are taken from the final positions.
  return solid.Get("flat", false) ? Faceted(surface) : surface;
}

std::uint32_t Surface::Add(Vec3 position, Vec3 normal) {
  points.push_back({position, normal});
  return points.size() - 1;
}

// Takes corners in either order and turns them to agree with the sum of their normals, so the
// normals must be set first. Doubled corners give a cross product of 0 and no triangle.
void Surface::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 first = points[b].position - points[a].position;
  const Vec3 second = points[c].position - points[a].position;
  const Vec3 face = glm::cross(first, second);
  if (glm::length(face) <= kSliver * std::max(glm::dot(first, first), glm::dot(second, second))) return;
  const bool outwards = glm::dot(face, points[a].normal + points[b].normal + points[c].normal) >= 0;
  triangles.push_back(outwards ? Corners{a, b, c} : Corners{a, c, b});
}

// The corners go round the edge in order. If two neighbours coincide, as at the pole of a sphere,
// one half drops out and the other remains.
void Surface::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

Vec3 Surface::FaceNormal(const Corners& triangle) const {
  const Vec3 origin = points[triangle[0]].position;
  const Vec3 face = glm::cross(points[triangle[1]].position - origin, points[triangle[2]].position - origin);
  const float length = glm::length(face);
  // Moving points can leave a triangle without area, and dividing by 0 would spoil its normal.
  return length > 0 ? face / length : kUp;
}

Bounds Surface::Measure() const {
  Bounds bounds;
  for (const Point& point : points) bounds.Add(point.position);
  return bounds;
}

// Cofactors are the inverse transpose times the determinant, so nothing is divided and a flattened
// transform works too. Scaling x by 2 takes the normal (1, 1, 0) to (1, 2, 0), which the caller
// has to normalize. A mirroring has a negative determinant, and the change of sign keeps its
// normals from pointing inwards.
glm::mat3 NormalMatrix(const glm::mat3& transform) {
  const glm::mat3 cofactors(glm::cross(transform[1], transform[2]), glm::cross(transform[2], transform[0]),
                            glm::cross(transform[0], transform[1]));
  return glm::dot(cofactors[0], transform[0]) < 0 ? -cofactors : cofactors;
}

}  // namespace pebblor
