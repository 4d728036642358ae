/*
 * Turns the particles of active systems into things to draw, once a picture and in two steps.
 * Gathering works out a particle's pose at the current time, then either hands the scene a
 * tumbling mesh or appends a quad to a list of vertices; drawing uploads that list and paints it
 * in one call. Gathering has to come before the scene's batches are built, as the meshes go into
 * them, and drawing after the opaque surfaces, whose depth hides the quads behind them.
 */
#include "platform/render/ParticlePainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/MeshScene.h"

namespace pebblor {
namespace {

using Shape = ParticleStyle::Shape;

constexpr float kStreakWidth = 0.16f;
// No particle is expected to get further than this from its node.
constexpr Bounds kReach{Vec3(-2.5f), Vec3(2.5f)};
// Two triangles that share a diagonal. The corners double as the coordinates in which the fragment
// shader draws, so a round shape touches the quad's edges at radius 1.
constexpr std::array<Vec2, 6> kQuad{{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aLook;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vLook;
out vec4 vColor;

void main() {
  vLook = aLook;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

// The shape arrives as the enum's number in a float and is told apart at the halves: Star, which
// is 2, falls between 1.5 and 2.5. Cover may run past 0 and 1 and is clamped at the end; a puff's
// factor of 4 gives full cover up to radius 0.75. The output is premultiplied, and glow takes away
// alpha but not colour: at glow 1 alpha is 0, so blending adds the light and dims nothing behind
// it.
constexpr std::string_view kFragmentShader = R"(
in vec4 vLook;
in vec4 vColor;
out vec4 oColor;

void main() {
  vec2 at = abs(vLook.xy);
  float radius = length(at);
  float shape = vLook.z;
  vec3 color = vColor.rgb;
  float cover;
  if (shape < 0.5) {  // puff: a ball, lit from the upper left
    cover = (1.0 - radius) * 4.0;
    color *= mix(vec3(1.03), vec3(0.84, 0.85, 0.92), smoothstep(0.5, 1.4, distance(vLook.xy, vec2(-0.35, 0.4))));
  } else if (shape < 1.5) {  // glow
    cover = smoothstep(0.0, 1.0, 1.0 - radius);
  } else if (shape < 2.5) {  // star
    cover = (1.0 - sqrt(at.x) - sqrt(at.y)) * 8.0 + 0.8;
    color = mix(vec3(1.0), color, min(radius * 3.0, 1.0));
  } else if (shape < 3.5) {  // ring
    cover = min((1.0 - radius) * 25.0, smoothstep(0.62, 0.95, radius));
  } else if (shape < 4.5) {  // chip
    cover = (1.0 - max(at.x, at.y)) * 6.0;
  } else {  // streak
    cover = (1.0 - radius) * 2.5;
  }
  float alpha = vColor.a * clamp(cover, 0.0, 1.0);
  oColor = vec4(color * alpha, alpha * (1.0 - vLook.w));
})";

// Half the particle's width and height, as they lie in the plane that it is drawn in.
std::pair<Vec2, Vec2> HalfAxes(Shape shape, const ParticleStyle::Pose& pose, Quat plane) {
  Vec2 along(1, 0);
  float width = 1;
  if (shape == Shape::Streak) {
    // Undoing the plane's rotation gives the heading in the plane's own axes, where dropping z
    // projects it. What is left is made unit length, so a streak does not shorten as it turns
    // towards the camera.
    const Vec3 heading = glm::conjugate(plane) * pose.heading;
    along = Vec2(Normalized({heading.x, heading.y, 0}));
    width = kStreakWidth;
  } else if (shape == Shape::Star || shape == Shape::Chip) {
    along = {std::cos(pose.angle), std::sin(pose.angle)};
    // A chip flutters.
    if (shape == Shape::Chip) width = 0.45f + 0.3f * std::sin(pose.angle * 2.3f);
  }
  along *= pose.size / 2;
  // The second axis is the first turned a quarter and narrowed: a streak of size 0.5 gets half
  // axes of 0.25 and 0.04.
  return {along, Vec2(-along.y, along.x) * width};
}

Mat4 Tumbled(const ParticleStyle::Pose& pose) {
  const Quat rotation = glm::angleAxis(pose.angle, kUp) * glm::angleAxis(pose.angle * 0.6f, kRight);
  return glm::scale(glm::translate(Mat4(1), pose.position) * glm::mat4_cast(rotation), Vec3(pose.size));
}

}  // namespace

ParticlePainter::ParticlePainter()
    : m_program(kVertexShader, kFragmentShader), m_viewProjection(m_program.Uniform("uViewProjection")) {
  m_array.Describe(m_buffer, sizeof(Vertex),
                   {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                    {1, 4, GL_FLOAT, offsetof(Vertex, look)},
                    {2, 4, GL_FLOAT, offsetof(Vertex, color)}});
}

void ParticlePainter::Gather(MeshScene& scene) {
  m_vertices.clear();
  for (const ParticleSystem* system : ParticleSystem::All()) {
    if (system->Particles().empty() || std::ranges::count(m_faultyMeshes, system->Style().mesh) > 0) continue;
    if (!scene.Area().Sees(kReach, glm::translate(Mat4(1), system->GetNode().Position()))) continue;
    try {
      Gather(*system, scene);
    } catch (const ContentError& error) {
      Log::Error("{}: Particles: {}", system->GetNode().Path(), error.what());
      // Remembered so that the error is logged once and not with every picture. Other systems with
      // this mesh are skipped too.
      m_faultyMeshes.push_back(system->Style().mesh);
    }
  }
}

void ParticlePainter::Draw(const Mat4& viewProjection) {
  if (m_vertices.empty()) return;
  m_program.Use();
  gl::Set(m_viewProjection, viewProjection);
  m_array.Bind();
  m_buffer.Upload(m_vertices);
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<int>(m_vertices.size()));
}

void ParticlePainter::Gather(const ParticleSystem& system, MeshScene& scene) {
  const ParticleStyle& style = system.Style();
  const Node& node = system.GetNode();
  const std::shared_ptr<const Mesh> mesh = style.mesh.IsNil() ? nullptr : Mesh::Shared(style.mesh);
  const float scale = glm::length(Vec3(node.WorldMatrix()[0]));
  for (ParticleSystem::Particle particle : system.Particles()) {
    // The loop works on a copy, so the stored particle keeps its origin. Birth and seed stay, and
    // with them the values drawn from the seed.
    if (style.follow) particle = {particle.birth, node.Position(), node.Rotation(), particle.seed};
    const ParticleStyle::Pose pose = style.PoseOf(particle, Time::Now(), scale);
    // The system holds a particle until the longest life is over, so some are past their own and
    // come back with size 0.
    if (pose.size <= 0) continue;
    mesh ? scene.AddPassing(*mesh, Tumbled(pose)) : AddQuad(style, pose, scene.Area().Rotation());
  }
}

void ParticlePainter::AddQuad(const ParticleStyle& style, const ParticleStyle::Pose& pose, Quat camera) {
  const Quat plane = style.flat ? FromEuler({90, 0, 0}) : camera;
  const auto [across, up] = HalfAxes(style.shape, pose, plane);
  // Coming closer does not move it on screen, and keeps the ground from slicing it.
  const Vec3 centre = pose.position - camera * kForward * (style.flat ? 0 : pose.size / 2);
  for (const Vec2 corner : kQuad) {
    m_vertices.push_back({centre + plane * Vec3(across * corner.x + up * corner.y, 0),
                          Vec4(corner, static_cast<float>(style.shape), style.glow), pose.color});
  }
}

}  // namespace pebblor
