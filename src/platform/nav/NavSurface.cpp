/*
 * Offers a NavMesh to the world: points are taken into the node's space, looked up flat, and
 * brought back at the caller's height. Enabled surfaces share one set in the Registry, from which
 * Around picks; the mesh itself is built from the props while loading.
 */
#include "platform/nav/NavSurface.h"

#include <cfloat>

#include "platform/core/ActiveSet.h"
#include "platform/core/Node.h"
#include "platform/core/Registry.h"
#include "platform/nav/NavMesh.h"

namespace pebblor {
namespace {

ActiveSet<NavSurface>& Surfaces() { return Registry::Get<ActiveSet<NavSurface>>(); }

NavMesh::Polygon ReadArea(const Props& area) {
  if (area.Items().size() < 3) throw ContentError("an area needs four numbers, or three points or more");
  if (area.Items()[0].IsTable()) return area.As<std::vector<Vec2>>();
  // { 0, 0, 4, 2 } becomes the corners (0, 0), (4, 0), (4, 2), (0, 2).
  const auto sides = area.As<Vec4>();
  return {{sides[0], sides[1]}, {sides[2], sides[1]}, {sides[2], sides[3]}, {sides[0], sides[3]}};
}

std::vector<NavMesh::Polygon> ReadAreas(const Props& list) {
  std::vector<NavMesh::Polygon> areas;
  for (const Props& area : list.Items()) areas.push_back(ReadArea(area));
  return areas;
}

NavMesh ReadMesh(const Props& props) {
  constexpr float kDefaultMargin = 0.2f;
  props.Expect({"walk", "block", "margin"});
  return NavMesh(ReadAreas(props["walk"]), ReadAreas(props["block"]), props.Get("margin", kDefaultMargin));
}

}  // namespace

void NavSurface::Load(const Props& props) { m_mesh = props.Cached<NavMesh>(ReadMesh); }

// A surface without a mesh stays out of the set, because Around calls Nearest on its members,
// which uses m_mesh unchecked.
void NavSurface::OnEnable() {
  if (m_mesh) Surfaces().Add(*this);
}

void NavSurface::OnDisable() { Surfaces().Remove(*this); }

// Nearest keeps the height of the point, so only the distance along the ground counts, and it is 0
// for a point on the mesh. Of equally near surfaces the first one visited wins.
const NavSurface* NavSurface::Around(Vec3 point) {
  const NavSurface* nearest = nullptr;
  float least = FLT_MAX;
  Surfaces().ForEach([&](const NavSurface& surface) {
    if (const float distance = glm::distance(point, surface.Nearest(point)); distance < least) {
      least = distance;
      nearest = &surface;
    }
  });
  return nearest;
}

Vec3 NavSurface::Nearest(Vec3 point) const {
  const Vec2 given = ToMesh(point);
  const Vec2 nearest = m_mesh->Nearest(given);
  // A point on the mesh is returned as given, without rounding from the trip through the node's
  // space.
  return nearest == given ? point : ToWorld(nearest, point.y);
}

std::vector<Vec3> NavSurface::FindPath(Vec3 from, Vec3 to) const {
  const std::vector<Vec2> corners = m_mesh->FindPath(ToMesh(from), ToMesh(to));
  // The mesh's own first corner follows `from`, so the two coincide when `from` is on the mesh and
  // otherwise lead onto it.
  std::vector<Vec3> path{from};
  for (const Vec2 corner : corners) path.push_back(ToWorld(corner, from.y));
  // The way there and back through the node's space would leave it a hair off.
  if (corners.back() == ToMesh(to)) path.back() = {to.x, from.y, to.z};
  return path;
}

Vec2 NavSurface::ToMesh(Vec3 point) const {
  const Vec3 local = GetNode().ToLocal(point);
  return {local.x, local.z};
}

Vec3 NavSurface::ToWorld(Vec2 point, float height) const {
  const Vec3 world = GetNode().ToWorld({point.x, 0, point.y});
  return {world.x, height, world.z};
}

}  // namespace pebblor
