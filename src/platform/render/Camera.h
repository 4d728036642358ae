#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/core/Component.h"

namespace pebblor {

struct Ray {
  Vec3 origin{0};
  // Of length 1.
  Vec3 direction = kForward;
};

// The scene's orthographic camera, looking along its node's forward direction.
//
//   Camera = { size = 4, background = "#8FD45A" }
class Camera : public Component {
 public:
  // The active camera that was enabled last, or null.
  static Camera* Main();

  // Half the height of the view, in world units.
  float Size() const { return m_size; }
  void SetSize(float size) { m_size = size; }
  Color Background() const { return m_background; }

  Vec3 Forward() const;
  Vec2 WorldToScreen(Vec3 point) const;
  // Starts on the near plane, which lies behind the camera so that nothing tall is cut off.
  Ray ScreenRay(Vec2 screenPoint) const;
  Mat4 ViewProjection() const;

 protected:
  void Load(const Props& props) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 HalfExtent() const;

  float m_size = 4;
  Color m_background = Color::Rgb(0x8FD45A);
};

}  // namespace pebblor
