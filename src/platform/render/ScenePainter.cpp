/*
 * Draws the scene into a target, with shadows from the sun. The still casters go into a shadow map
 * that is kept between pictures; each picture copies it and adds the moving casters. Then come the
 * opaque surfaces, and last the translucent ones and the particles, blended over them. The still
 * batch and its map are rebuilt when the scene reports a change, which includes a new area, so
 * they keep matching the shadow projection taken from that area.
 */
#include "platform/render/ScenePainter.h"

#include <cmath>
#include <string>

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneShaders.h"

namespace pebblor {
namespace {

// Seconds after which the time of patterns starts again, before it loses precision. Their waves come round in it.
constexpr double kPatternPeriod = 1000;

glm::ivec2 ShadowMapSize(Quality quality) {
  return quality == Quality::Fine ? glm::ivec2(896, 1344) : glm::ivec2(640, 960);
}

// Water at fine quality gives SOFT, PATTERN and WATER; no pattern at fast quality gives an empty
// string.
std::string Defines(Material::Pattern pattern, Quality quality) {
  std::string defines = quality == Quality::Fine ? "#define SOFT\n" : "";
  switch (pattern) {
    case Material::Pattern::Stripes:
      return defines + "#define PATTERN\n#define STRIPES";
    case Material::Pattern::Chevrons:
      return defines + "#define PATTERN\n#define CHEVRONS";
    case Material::Pattern::Water:
      return defines + "#define PATTERN\n#define WATER";
    case Material::Pattern::Foam:
      return defines + "#define PATTERN\n#define FOAM";
    case Material::Pattern::None:
      break;
  }
  return defines;
}

}  // namespace

ScenePainter::ShadowMap::ShadowMap(glm::ivec2 size) : depth(size, GL_DEPTH_COMPONENT16), target(size) {
  depth.Bind();
  // With comparison on, a shader's lookup gives the result of a depth test and not the depth
  // itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  target.Attach(GL_DEPTH_ATTACHMENT, depth);
}

ScenePainter::SurfaceProgram::SurfaceProgram(std::string_view defines)
    : program(SceneShaders::kSurfaceVertex, SceneShaders::kSurfaceFragment, defines) {
  program.Use();
  gl::Set(program.Uniform("uToSun"), -View::SunDirection());
}

// Both shadow maps get one size and format, as depth is copied from one to the other.
ScenePainter::ScenePainter(Quality quality)
    : m_quality(quality),
      m_stillShadows(ShadowMapSize(quality)),
      m_shadows(ShadowMapSize(quality)),
      m_casterProgram(SceneShaders::kCasterVertex, SceneShaders::kCasterFragment),
      m_casterProjection(m_casterProgram.Uniform("uShadowProjection")) {}

int ScenePainter::Draw(const Camera& camera, const gl::Framebuffer& target) {
  auto& scene = Registry::Get<MeshScene>();
  // Gather stands first so that it runs in any case. A painter made anew for another quality has
  // no still batch yet, even when the scene has nothing new to report.
  const bool stillChanged = scene.Gather(camera) || !m_hasStill;
  m_particles.Gather(scene);
  m_viewProjection = camera.ViewProjection();
  m_shadowProjection = scene.Area().ShadowProjection(m_shadows.depth.Size());
  m_shadowTexel = scene.Area().ShadowTexel(m_shadows.depth.Size());

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);
  if (stillChanged) {
    m_still.Build(scene.Still(), scene.Area(), Batch::Repeats::Merge);
    m_hasStill = true;
    m_stillShadows.target.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(m_still);
  }
  m_moving.Build(scene.Moving(), scene.Area(), Batch::Repeats::Instance);
  // The copy replaces the last picture's moving shadows, so no clear is needed. No Bind follows
  // it: the casters go to whichever target the copy leaves bound.
  m_stillShadows.target.CopyTo(m_shadows.target, GL_DEPTH_BUFFER_BIT);
  DrawCasters(m_moving);

  const Color background = camera.Background();
  target.Bind();
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  m_shadows.depth.Bind();
  DrawRuns(m_moving, m_moving.Opaque());
  DrawRuns(m_still, m_still.Opaque());

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still tested against the depth but do not write it, so they cannot cut
  // holes in one another.
  glDepthMask(GL_FALSE);
  DrawRuns(m_moving, m_moving.Translucent());
  m_particles.Draw(m_viewProjection);
  // glClear obeys this mask: if it stayed off, the next picture's depth clears would do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  return scene.TrianglesInView();
}

void ScenePainter::DrawCasters(const Batch& batch) {
  m_casterProgram.Use();
  gl::Set(m_casterProjection, m_shadowProjection);
  for (const Batch::Run& run : batch.Casters()) batch.Draw(run);
}

void ScenePainter::DrawRuns(const Batch& batch, std::span<const Batch::Run> runs) {
  for (const Batch::Run& run : runs) {
    Use(run.patterned ? *run.patterned : Material::Plain());
    batch.Draw(run);
  }
}

void ScenePainter::Use(const Material& material) {
  // A program is built when its pattern is first used. The quality is fixed for the life of the
  // painter, so the pattern alone is the key.
  auto found = m_programs.find(material.GetPattern());
  if (found == m_programs.end()) {
    found = m_programs.emplace(material.GetPattern(), Defines(material.GetPattern(), m_quality)).first;
  }
  const SurfaceProgram& surface = found->second;
  // The remainder is taken as a double and only then narrowed: 2500.25 becomes 500.25.
  const auto time = static_cast<float>(std::fmod(Time::Now(), kPatternPeriod));
  surface.program.Use();
  gl::Set(surface.viewProjection, m_viewProjection);
  gl::Set(surface.shadowProjection, m_shadowProjection);
  gl::Set(surface.shadowTexel, m_shadowTexel);
  gl::Set(surface.shadowStep, 1.f / Vec2(m_shadows.depth.Size()));
  gl::Set(surface.accent, material.Accent());
  gl::Set(surface.tiling,
          Vec3(1 / material.Tile(), material.Stripes(), material.TextureOffset().y + material.Scroll() * time));
  gl::Set(surface.time, time);
}

}  // namespace pebblor
