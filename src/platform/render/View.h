#pragma once

#include "platform/base/Math.h"
#include "platform/render/Surface.h"

namespace pebblor {

class Camera;

// What a camera sees and what may cast a shadow into it, as two rectangles in planes that do not move with the camera.
//
// The sun's plane holds where a point's shadow on the ground would be on screen, and its depth is the point's height.
// A shadow map laid out like that spends its texels evenly over the picture, and level ground cannot shade itself.
class View {
 public:
  View() = default;
  // Takes in `margin` world units beyond each edge of the screen.
  View(const Camera& camera, float margin);

  // The way that the light travels.
  static Vec3 SunDirection();
  Vec3 Forward() const { return m_rotation * kForward; }
  Quat Rotation() const { return m_rotation; }

  bool Sees(const Bounds& bounds, const Mat4& model) const;
  bool IsShadedBy(const Bounds& bounds, const Mat4& model) const;
  // Whether it holds all of `inner`, and is no more than `slack` taller.
  bool Fits(const View& inner, float slack) const;

  // To the clip space of a shadow map. It moves in whole texels, so that shadows do not crawl as the camera pans.
  Mat4 ShadowProjection(glm::ivec2 mapSize) const;
  // The width of one of its texels in the world.
  float ShadowTexel(glm::ivec2 mapSize) const { return m_shading.Size().x / static_cast<float>(mapSize.x); }

 private:
  Quat m_rotation = kNoRotation;
  glm::mat3 m_toScreen{1};
  glm::mat3 m_toSun{1};
  Rect m_seen;
  Rect m_shading;
};

}  // namespace pebblor
