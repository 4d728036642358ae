#pragma once

#include <map>
#include <span>

#include "platform/gl/Gl.h"
#include "platform/render/Batch.h"
#include "platform/render/Material.h"
#include "platform/render/ParticlePainter.h"

namespace pebblor {

class Camera;

enum class Quality { Fast, Fine };

// Draws the meshes and particles that a camera sees, lit and shadowed by the sun. The shadows of what stands still are
// drawn once and copied under those of what moves.
class ScenePainter {
 public:
  explicit ScenePainter(Quality quality);

  // Fills `target` and leaves it bound. Returns the number of triangles in view.
  int Draw(const Camera& camera, const gl::Framebuffer& target);

 private:
  struct ShadowMap {
    explicit ShadowMap(glm::ivec2 size);

    gl::Texture depth;
    gl::Framebuffer target;
  };

  struct SurfaceProgram {
    explicit SurfaceProgram(std::string_view defines);

    gl::Program program;
    GLint viewProjection = program.Uniform("uViewProjection");
    GLint shadowProjection = program.Uniform("uShadowProjection");
    GLint shadowTexel = program.Uniform("uShadowTexel");
    GLint shadowStep = program.Uniform("uShadowStep");
    GLint accent = program.Uniform("uAccent");
    GLint tiling = program.Uniform("uTiling");
    GLint time = program.Uniform("uTime");
  };

  void DrawCasters(const Batch& batch);
  void DrawRuns(const Batch& batch, std::span<const Batch::Run> runs);
  void Use(const Material& material);

  Quality m_quality;
  Batch m_still;
  Batch m_moving;
  ShadowMap m_stillShadows;
  ShadowMap m_shadows;
  gl::Program m_casterProgram;
  GLint m_casterProjection;
  std::map<Material::Pattern, SurfaceProgram> m_programs;
  ParticlePainter m_particles;
  Mat4 m_viewProjection{1};
  Mat4 m_shadowProjection{1};
  float m_shadowTexel = 0;
  bool m_hasStill = false;
};

}  // namespace pebblor
