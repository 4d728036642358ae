/*
 * Plays particles while Feed keeps being called, and stops them once a quarter of a second has
 * passed without a call.
 */
#include "scene/SandPuff.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"

namespace pebblor {
namespace {

constexpr float kPuffTime = 0.25f;

}  // namespace

void SandPuff::Init() { m_particles = &GetNode().Get<ParticleSystem>(""); }

void SandPuff::Feed() {
  if (!m_particles->IsPlaying()) m_particles->Play();
  m_timeLeft = kPuffTime;
}

void SandPuff::OnUpdate() {
  // Already run out, so Stop is not called again every frame.
  if (m_timeLeft <= 0) return;
  m_timeLeft -= Time::Delta();
  if (m_timeLeft <= 0) m_particles->Stop();
}

}  // namespace pebblor
