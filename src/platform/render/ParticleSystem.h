#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Component.h"

namespace pebblor {

struct ParticleStyle;

// A burst or a stream of particles from its node; ParticleStyle.h lists its values. Templates call it `Particles`.
// It starts whenever it becomes active, unless the template says `auto = false`, and its particles vanish when it goes
// inactive. It never draws on the game's random source.
class ParticleSystem : public Component {
 public:
  // All that is kept of a particle: the rest follows from its age when it is drawn.
  struct Particle {
    double birth;
    Vec3 origin;
    Quat rotation;
    std::uint32_t seed;
  };

  // Both also reach the systems on the nodes below. Play fires the burst again and leaves a running loop alone; Stop
  // lets the particles in the air live out their time.
  void Play();
  void Stop();
  // Whether it is still emitting.
  bool IsPlaying() const { return m_playing; }

  // Those that are active.
  static std::span<ParticleSystem* const> All();
  const ParticleStyle& Style() const { return *m_style; }
  std::span<const Particle> Particles() const { return m_particles; }

 protected:
  void Load(const Props& props) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdate() override;
  void Start();
  void EmitDue();
  void Emit(double birth, Vec3 origin);

  std::shared_ptr<const ParticleStyle> m_style;
  std::vector<Particle> m_particles;
  Vec3 m_lastPosition{0};
  float m_elapsed = 0;
  float m_owed = 0;
  bool m_playing = false;
  bool m_starting = false;
};

}  // namespace pebblor
