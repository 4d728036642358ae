#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// Makes its node pulse between two scales, growing first.
//
//   ScaleProxy = { minScale = 1, maxScale = 1, speed = 1 }   -- speed is scale a second
class ScaleProxy : public Component {
 private:
  void Load(const Props& props) override;
  void OnCreate() override;
  void OnUpdate() override;

  float m_maxScale = 1;
  float m_minScale = 1;
  float m_speed = 1;
  float m_scale = 1;
  bool m_growing = true;
};

}  // namespace pebblor
