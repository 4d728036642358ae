/*
 * Decides when particles are born and forgets them when they are too old; how they move and look
 * is left to the style. Starting only sets the state, and later updates wait out the delay, emit
 * what is due and end the playing when nothing more is to come. Active systems are listed in the
 * Registry beside one source of seeds that they share. Particles are kept in order of birth, which
 * the removal of old ones relies on.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/render/Noise.h"
#include "platform/render/ParticleStyle.h"

namespace pebblor {
namespace {

constexpr std::size_t kMostParticles = 400;
// A node that gets further than this in one frame was put there, and leaves no trail.
constexpr float kLongestStep = 1.5f;

struct ActiveParticles {
  std::vector<ParticleSystem*> systems;
  Noise seeds{0};
};

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    if (system->IsActive()) system->Start();
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->m_playing = false;
}

std::span<ParticleSystem* const> ParticleSystem::All() { return Registry::Get<ActiveParticles>().systems; }

void ParticleSystem::Load(const Props& props) {
  m_style = props.Cached<ParticleStyle>([](const Props& values) { return ParticleStyle(values); });
}

void ParticleSystem::OnEnable() {
  if (!m_style) m_style = std::make_shared<ParticleStyle>();
  Registry::Get<ActiveParticles>().systems.push_back(this);
  if (m_style->playsOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  if (auto* active = Registry::Find<ActiveParticles>()) std::erase(active->systems, this);
  m_particles.clear();
  m_playing = false;
}

void ParticleSystem::OnUpdate() {
  if (!m_particles.empty()) {
    const double oldest = Time::Now() - std::max(m_style->life.x, m_style->life.y);
    // The binary search needs rising births. With a life of {1, 2} a particle is kept for 2
    // seconds, though its own life may end sooner. This stands before the check of m_playing so
    // that a stopped system still clears up.
    m_particles.erase(m_particles.begin(), std::ranges::lower_bound(m_particles, oldest, {}, &Particle::birth));
  }
  if (!m_playing) return;
  m_elapsed += Time::Delta();
  if (m_elapsed >= m_style->delay) EmitDue();
}

// The first particles wait for the next update, because an effect is often moved into place after it is shown.
void ParticleSystem::Start() {
  // Restarting an endless stream would make it wait out its delay again. One with a burst or a
  // duration does start over.
  const bool looping = m_playing && m_style->burst == 0 && m_style->duration <= 0;
  if (looping) return;
  m_playing = m_starting = true;
  m_elapsed = m_owed = 0;
}

void ParticleSystem::EmitDue() {
  const ParticleStyle& style = *m_style;
  const Vec3 position = GetNode().Position();
  const bool starting = std::exchange(m_starting, false);
  if (starting || glm::distance(position, m_lastPosition) > kLongestStep) m_lastPosition = position;

  // A stream is spread over the frame's time and path, so that it does not come in lumps.
  const float due = style.rate * Time::Delta() + style.perUnit * glm::distance(position, m_lastPosition);
  // Whole particles are paid out and the fraction is carried over: with 0.5 owed and 3 more due,
  // three are born 0.83, 0.5 and 0.17 of a frame ago, oldest first, and 0.5 stays owed.
  for (m_owed += due; m_owed >= 1; --m_owed) {
    const float ago = Progress(m_owed - 1, due);
    Emit(Time::Now() - ago * Time::Delta(), Lerp(position, m_lastPosition, ago));
  }
  for (int i = 0; starting && i < style.burst; ++i) Emit(Time::Now(), position);
  m_lastPosition = position;

  const bool streams = style.rate > 0 || style.perUnit > 0;
  // A burst without a stream is over after this one pass.
  m_playing = streams && (style.duration <= 0 || m_elapsed < style.delay + style.duration);
}

void ParticleSystem::Emit(double birth, Vec3 origin) {
  // At the limit the new particle is dropped and those in the air are kept.
  if (m_particles.size() == kMostParticles) return;
  m_particles.push_back({birth, origin, GetNode().Rotation(), Registry::Get<ActiveParticles>().seeds.Bits()});
}

}  // namespace pebblor
