#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/gl/Gl.h"
#include "platform/render/MeshScene.h"

namespace pebblor {

// Many meshes in one set of buffers, drawn in a few calls. Colours are baked into the vertices, so only patterns split
// a call. The camera and the sun each look one way, so faces that are turned from them never reach the driver.
class Batch {
 public:
  // One draw call.
  struct Run {
    // Null without a pattern.
    const Material* patterned = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
    int firstInstance = 0;
    int instances = 1;
  };

  // Whether a mesh that comes many times is instanced rather than copied.
  enum class Repeats { Merge, Instance };

  Batch();

  void Build(std::span<const DrawItem> items, const View& view, Repeats repeats);

  std::span<const Run> Opaque() const { return m_opaque; }
  // Lowest first.
  std::span<const Run> Translucent() const { return m_translucent; }
  std::span<const Run> Casters() const { return m_casters; }
  // With the program in use.
  void Draw(const Run& run) const;

 private:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    // The pattern's coordinates, and the glow.
    Vec3 finish;
    glm::u8vec4 color;
  };

  using Items = std::span<const DrawItem*>;

  void AddRepeats();
  void AddInstances(Items items);
  void AddMerged(const DrawItem& item, Vec3 forward, Vec3 sun);
  // Appends the faces that are turned against `direction`, in the chunk's space; all of them when that is zero.
  void AddFaces(const DrawItem& item, const Mat4& model, Vec3 direction, std::vector<std::uint32_t>& indices);
  void Upload();

  gl::VertexArray m_array;
  gl::Buffer m_vertexBuffer;
  gl::Buffer m_indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
  gl::Buffer m_instanceBuffer;
  std::vector<Run> m_opaque;
  std::vector<Run> m_translucent;
  std::vector<Run> m_casters;

  // Used while building, and kept for their memory.
  std::vector<const DrawItem*> m_order;
  std::vector<Vertex> m_vertices;
  std::vector<std::uint32_t> m_indices;
  std::vector<std::uint32_t> m_casterIndices;
  std::vector<std::uint32_t> m_copies;
  std::vector<Mat4> m_instances;
};

}  // namespace pebblor
