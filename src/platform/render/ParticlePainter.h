#pragma once

#include <vector>

#include "platform/gl/Gl.h"
#include "platform/render/ParticleStyle.h"

namespace pebblor {

class MeshScene;

// Draws all particles: the flat ones in one call, the solid ones as meshes of the scene.
class ParticlePainter {
 public:
  ParticlePainter();

  // After MeshScene::Gather.
  void Gather(MeshScene& scene);
  // With premultiplied blending on.
  void Draw(const Mat4& viewProjection);

 private:
  struct Vertex {
    Vec3 position;
    // From -1 to 1 across the particle; then its shape and its glow.
    Vec4 look;
    Color color;
  };

  void Gather(const ParticleSystem& system, MeshScene& scene);
  void AddQuad(const ParticleStyle& style, const ParticleStyle::Pose& pose, Quat camera);

  gl::Program m_program;
  GLint m_viewProjection;
  gl::VertexArray m_array;
  gl::Buffer m_buffer;
  std::vector<Vertex> m_vertices;
  std::vector<Props> m_faultyMeshes;
};

}  // namespace pebblor
