#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/Surface.h"

namespace pebblor {

// Coloured triangles made from a list of solids. It never changes, and equal lists share one.
class Mesh {
 public:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 color;
    // Darkens whichever colour it ends up with.
    float shade;
    float glow;
    bool painted;
  };

  struct Face {
    Corners corners;
    // Points outwards; of any length.
    Vec3 normal;
  };

  // What is culled as one. A mesh that spreads over the ground is cut into many.
  struct Chunk {
    std::vector<Vertex> vertices;
    std::vector<Face> faces;
    Bounds bounds;
    bool translucent = false;
  };

  Mesh() = default;
  // From the items of `solids`. Throws ContentError.
  explicit Mesh(const Props& solids);
  static std::shared_ptr<const Mesh> Shared(const Props& solids);

  std::span<const Chunk> Chunks() const { return m_chunks; }
  const Bounds& GetBounds() const { return m_bounds; }
  int TriangleCount() const;

 private:
  std::vector<Chunk> m_chunks;
  Bounds m_bounds;
};

}  // namespace pebblor
