#pragma once

#include "platform/core/Component.h"

namespace pebblor {

class ParticleSystem;

// Keeps the particles on its node going for as long as lumps of sand keep arriving there.
class SandPuff : public Component {
 public:
  void Init();
  // A lump has arrived.
  void Feed();

 private:
  void OnUpdate() override;

  ParticleSystem* m_particles = nullptr;
  float m_timeLeft = 0;
};

}  // namespace pebblor
