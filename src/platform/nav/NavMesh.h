#pragma once

#include <memory>
#include <vector>

#include "platform/base/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace pebblor {

// Where one can drive on flat ground, and the ways across it. Points are (x, z).
class NavMesh {
 public:
  using Polygon = std::vector<Vec2>;

  // What `walkable` covers and `blocked` does not, less `margin` along every edge. Throws ContentError when that is
  // nothing.
  NavMesh(const std::vector<Polygon>& walkable, const std::vector<Polygon>& blocked, float margin);
  NavMesh(NavMesh&&) noexcept = default;

  // The point itself when it is on the mesh.
  Vec2 Nearest(Vec2 point) const;
  // The corners of the way, from the point on the mesh nearest to `from` to the one nearest to `to` that can be
  // reached from there.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

 private:
  struct Place;
  struct Free {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
  };

  Place Locate(Vec2 point) const;
  bool IsClear(Vec2 from, Vec2 to) const;

  std::unique_ptr<dtNavMesh, Free> m_mesh;
  std::unique_ptr<dtNavMeshQuery, Free> m_query;
};

}  // namespace pebblor
