/*
 * Reduces a camera to two rectangles, one in its picture plane and one in the sun's, and tests
 * boxes against them. The constructor derives all the state, so a camera that has moved needs a
 * new View. The shading test and the shadow map share one matrix and rectangle, so they cover the
 * same ground.
 */
#include "platform/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace pebblor {
namespace {

constexpr Vec3 kSunEuler{55, 100, 0};
// Shadows are right on what lies between these heights, wherever it is on screen.
constexpr float kLowestReceiver = -0.5f;
constexpr float kHighestReceiver = 2;
// The shadow map's depth reaches this far above and below the ground.
constexpr float kDepthReach = 12;

// Grows the area by the box's projected half-extents and tests only its centre. A turned box that
// merely comes close can pass.
bool Overlaps(const Rect& area, const glm::mat3& toPlane, const Bounds& bounds, const Mat4& model) {
  const glm::mat3 axes = toPlane * glm::mat3(model);
  const Vec3 half = bounds.Size() * 0.5f;
  const Vec2 centre(axes * bounds.Center() + toPlane * Vec3(model[3]));
  const Vec2 reach(glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z);
  return Rect{area.min - reach, area.max + reach}.Contains(centre);
}

}  // namespace

View::View(const Camera& camera, float margin)
    : m_rotation(camera.GetNode().Rotation()), m_toScreen(glm::mat3_cast(glm::conjugate(m_rotation))) {
  const Vec2 centre(m_toScreen * camera.GetNode().Position());
  const Vec2 half = Vec2(Screen::Aspect(), 1) * camera.Size() + margin;
  m_seen = {centre - half, centre + half};

  const Vec3 sun = SunDirection();
  // Slides a point along the light to height zero, which needs a sun that is not level. The z row
  // then holds height alone: 12 gives depth -1, and -12 gives 1.
  m_toSun = m_toScreen * glm::mat3(kRight, kUp - sun / sun.y, kForward);
  m_toSun[0].z = m_toSun[2].z = 0;
  m_toSun[1].z = -1 / kDepthReach;
  // With a shift of 0.4 across, receivers from -0.5 to 2 widen the rectangle by 0.2 on one side
  // and 0.8 on the other.
  const Vec2 shiftPerHeight(m_toSun[1] - m_toScreen[1]);
  const Vec2 low = shiftPerHeight * kLowestReceiver, high = shiftPerHeight * kHighestReceiver;
  m_shading = {m_seen.min + glm::min(low, high), m_seen.max + glm::max(low, high)};
}

Vec3 View::SunDirection() { return FromEuler(kSunEuler) * kForward; }

bool View::Sees(const Bounds& bounds, const Mat4& model) const { return Overlaps(m_seen, m_toScreen, bounds, model); }

bool View::IsShadedBy(const Bounds& bounds, const Mat4& model) const {
  return Overlaps(m_shading, m_toSun, bounds, model);
}

// Rectangles compare only under equal rotations. The shading one needs no test, as rotation alone
// decides how far it exceeds the seen one.
bool View::Fits(const View& inner, float slack) const {
  return m_rotation == inner.m_rotation && m_seen.Contains(inner.m_seen.min) && m_seen.Contains(inner.m_seen.max) &&
         m_seen.Size().y - inner.m_seen.Size().y <= slack;
}

Mat4 View::ShadowProjection(glm::ivec2 mapSize) const {
  const Vec2 texel = m_shading.Size() / Vec2(mapSize);
  // With texels of 0.05, a centre of 1.23 snaps to 1.25.
  const Vec2 centre = glm::round(m_shading.Center() / texel) * texel;
  return glm::translate(glm::scale(Mat4(1), Vec3(2.f / m_shading.Size(), 1)), Vec3(-centre, 0)) * Mat4(m_toSun);
}

}  // namespace pebblor
