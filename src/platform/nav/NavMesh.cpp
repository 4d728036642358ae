/*
 * Turns polygons on flat ground into a Detour mesh and answers nearest-point and path queries on
 * it. The constructor runs the Recast stages once: lay cells, mark areas, erode by the margin,
 * trace polygons, hand them to Detour. They work on one shared compact heightfield, so their order
 * is fixed, and a step that fails a Require throws ContentError. Queries start with Locate, which
 * ties a point to a polygon at height 0.
 */
#include "platform/nav/NavMesh.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <span>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/content/Props.h"

namespace pebblor {
namespace {

constexpr float kCell = 0.05f;
// A larger surface gets larger cells.
constexpr float kMostCellsAcross = 600;
// In cells: how far an outline may stray from the cells' edge.
constexpr float kOutlineError = 1.3f;
// The ground is flat, so heights only have to be consistent.
constexpr float kCellHeight = 0.01f;
constexpr int kHeadroom = 3;
// Must differ from RC_NULL_AREA: Recast leaves null spans out of the compact heightfield, and Mark
// could then no longer reach them.
constexpr unsigned char kBareGround = 1;

// When a search runs out of nodes, Detour returns the way towards the best polygon so far, and
// FindPath treats that like a goal out of reach.
constexpr int kSearchNodes = 2048;
constexpr int kLongestPath = 256;
// Half the widths of the boxes in which a polygon is looked for, in turn.
constexpr std::array kSearchRanges{0.5f, 1000.f};

Vec3 Lift(Vec2 point) { return {point.x, 0, point.y}; }
Vec2 Flatten(Vec3 point) { return {point.x, point.z}; }

void Require(bool built) {
  if (!built) throw ContentError("it leaves no ground to drive on");
}

template <class T>
auto Own(T* object, void (*free)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, free);
}

// One span in every cell of the polygons' bounds.
void LayGround(rcContext& context, const std::vector<NavMesh::Polygon>& polygons, rcCompactHeightfield& ground) {
  // Starts inside out, so the first point sets both ends; without any points it stays so, and the
  // size check throws.
  Rect bounds{Vec2(FLT_MAX), Vec2(-FLT_MAX)};
  for (const auto& polygon : polygons) {
    for (const Vec2 point : polygon) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  Require(bounds.Size().x > 0 && bounds.Size().y > 0);
  // Ground of 60 by 20 gets cells of 60 / 600 = 0.1; up to 30 either way the cells stay at 0.05.
  const float cell = std::max({kCell, bounds.Size().x / kMostCellsAcross, bounds.Size().y / kMostCellsAcross});
  const glm::ivec2 cells(glm::ceil(bounds.Size() / cell));
  // One height step lower, so that a span from 0 to 1 has its top at height 0, where Lift puts the
  // points.
  const Vec3 min = Lift(bounds.min) - kUp * kCellHeight;
  const Vec3 max = Lift(bounds.max) + kUp;

  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, cells.x, cells.y, &min.x, &max.x, cell, kCellHeight));
  for (int z = 0; z < cells.y; ++z) {
    for (int x = 0; x < cells.x; ++x) rcAddSpan(&context, *field, x, z, 0, 1, kBareGround, 0);
  }
  Require(rcBuildCompactHeightfield(&context, kHeadroom, 0, *field, ground));
}

// A cell takes the area when its centre lies in a polygon. A later call overwrites an earlier one,
// so blocked polygons are marked after the walkable ones.
void Mark(rcContext& context, const std::vector<NavMesh::Polygon>& polygons, unsigned char area,
          rcCompactHeightfield& ground) {
  for (const auto& polygon : polygons) {
    std::vector<Vec3> corners(polygon.size());
    std::ranges::transform(polygon, corners.begin(), Lift);
    rcMarkConvexPolyArea(&context, &corners[0].x, static_cast<int>(corners.size()), -1, 1, area, ground);
  }
}

void BuildPolygons(rcContext& context, rcCompactHeightfield& ground, rcPolyMesh& polygons) {
  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildRegionsMonotone(&context, ground, 0, 0, 0) &&
          rcBuildContours(&context, ground, kOutlineError, 0, *contours) &&
          rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0);
  // Recast leaves the flags at 0, and the default dtQueryFilter passes only polygons with a flag
  // set, so without this no query would find one.
  std::fill_n(polygons.flags, polygons.npolys, 1);
}

void InitMesh(const rcPolyMesh& polygons, dtNavMesh& mesh) {
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = polygons.cs;
  params.ch = polygons.ch;
  unsigned char* data = nullptr;
  int size = 0;
  // DT_TILE_FREE_DATA makes the mesh free the block. The block holds copies, so the rcPolyMesh may
  // go afterwards.
  Require(dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

struct NavMesh::Place {
  dtPolyRef polygon = 0;
  Vec3 point;
};

void NavMesh::Free::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::Free::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh(const std::vector<Polygon>& walkable, const std::vector<Polygon>& blocked, float margin)
    : m_mesh(dtAllocNavMesh()), m_query(dtAllocNavMeshQuery()) {
  rcContext context(false);
  const auto ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  LayGround(context, walkable, *ground);
  Mark(context, walkable, RC_WALKABLE_AREA, *ground);
  Mark(context, blocked, kBareGround, *ground);
  // Cells that were never walkable or that a blocked polygon took back are bare by now. They must
  // be null before the erosion, which measures distance from null cells.
  std::ranges::replace(std::span(ground->areas, ground->spanCount), kBareGround, RC_NULL_AREA);
  // With cells of 0.05 a margin of 0.2 takes off 4 cells; less than half a cell rounds to none.
  Require(rcErodeWalkableArea(&context, std::max(ToInt(std::round(margin / ground->cs)), 0), *ground));

  const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  BuildPolygons(context, *ground, *polygons);
  InitMesh(*polygons, *m_mesh);
  // The query keeps a pointer to the mesh; m_mesh is declared first and so outlives it.
  Require(dtStatusSucceed(m_query->init(m_mesh.get(), kSearchNodes)));
}

// For a point over the mesh, x and z come back unchanged, which NavSurface::Nearest relies on. A
// polygon 0.6 away, found through a corner of the first box, is accepted only after the wider
// search.
NavMesh::Place NavMesh::Locate(Vec2 point) const {
  const dtQueryFilter filter;
  const Vec3 center = Lift(point);
  Place place{0, center};
  for (const float range : kSearchRanges) {
    m_query->findNearestPoly(&center.x, glm::value_ptr(Vec3(range)), &filter, &place.polygon, &place.point.x);
    // One that is farther than the range may hide a nearer one just outside the box.
    if (place.polygon && glm::distance(place.point, center) <= range) break;
  }
  return place;
}

Vec2 NavMesh::Nearest(Vec2 point) const { return Flatten(Locate(point).point); }

bool NavMesh::IsClear(Vec2 from, Vec2 to) const {
  // A corner belongs to several polygons; a step along the ray tells which one it runs into.
  constexpr float kFirstStep = 0.01f;
  const dtQueryFilter filter;
  const Vec3 end = Lift(to);
  const Place start = Locate(from + Flatten(Normalized(Lift(to - from))) * kFirstStep);
  dtRaycastHit hit{};
  // Detour sets t to FLT_MAX when the ray meets no wall, else to the fraction of the way to it. A
  // goal on a corner can give a hit just short of 1; over 10 units, one in the last 0.01 still
  // counts as clear.
  return !dtStatusFailed(m_query->raycast(start.polygon, &start.point.x, &end.x, &filter, 0, &hit)) && hit.t > 0.999f;
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const {
  const dtQueryFilter filter;
  const Place start = Locate(from);
  Place end = Locate(to);
  std::array<dtPolyRef, kLongestPath> corridor;
  int length = 0;
  m_query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, corridor.data(), &length,
                    kLongestPath);
  if (length == 0) return {Flatten(start.point)};
  // The corridor ends early when the goal cannot be reached or a limit was hit. The path then ends
  // at the point of its last polygon nearest to `to`.
  if (const dtPolyRef last = corridor[length - 1]; last != end.polygon) {
    m_query->closestPointOnPoly(last, glm::value_ptr(Lift(to)), &end.point.x, nullptr);
  }

  std::array<Vec3, kLongestPath> corners;
  int count = 0;
  m_query->findStraightPath(&start.point.x, &end.point.x, corridor.data(), length, &corners[0].x, nullptr, nullptr,
                            &count, kLongestPath);
  // The corridor through long polygons is not always the direct one, so corners that can be cut are left out.
  std::vector<Vec2> path{Flatten(start.point)};
  // The first and last corners are the ends themselves. With S, A, B, E: if S sees B, A is
  // dropped; if S does not see E, B stays, giving S, B, E.
  for (int i = 1; i + 1 < count; ++i) {
    if (!IsClear(path.back(), Flatten(corners[i + 1]))) path.push_back(Flatten(corners[i]));
  }
  path.push_back(Flatten(end.point));
  return path;
}

}  // namespace pebblor
