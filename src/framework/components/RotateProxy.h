#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// Spins its node about its own axes.
//
//   RotateProxy = { speed = { 0, 90, 0 } }   -- degrees a second
class RotateProxy : public Component {
 public:
  Vec3 Speed() const { return m_speed; }
  void SetSpeed(Vec3 speed) { m_speed = speed; }

 private:
  void Load(const Props& props) override;
  void OnUpdate() override;

  Vec3 m_speed{0};
};

}  // namespace pebblor
