#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace pebblor {

class NavMesh;

// Flat ground for agents, in its node's space. An area is a rectangle { x1, z1, x2, z2 } or a polygon
// { { x, z }, { x, z }, ... }. The middle of an agent stays `margin` away from every edge.
//
//   NavSurface = { walk = { area, ... }, block = { area, ... }, margin = 0.2 }
class NavSurface : public Component {
 public:
  // The active surface that is nearest to the point, or null.
  static const NavSurface* Around(Vec3 point);

  // Points are the world's, and keep the height of the first one given.
  Vec3 Nearest(Vec3 point) const;
  // From `from` itself to the point nearest to `to` that can be reached.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

 private:
  void Load(const Props& props) override;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 ToMesh(Vec3 point) const;
  Vec3 ToWorld(Vec2 point, float height) const;

  std::shared_ptr<const NavMesh> m_mesh;
};

}  // namespace pebblor
