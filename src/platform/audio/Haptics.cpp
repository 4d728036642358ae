/*
 * Turns a preset into a vibration on the first haptic device SDL finds. Each stage of opening may
 * fail, and then nothing vibrates but onPlay still fires.
 */
#include "platform/audio/Haptics.h"

#include <array>

#include <SDL.h>

namespace pebblor {
namespace {

struct Rumble {
  float strength;
  Uint32 milliseconds;
};

// By preset.
constexpr std::array<Rumble, 3> kRumbles{{{0.3f, 20}, {0.6f, 40}, {1, 80}}};

}  // namespace

class Haptics::Device {
 public:
  Device() : m_started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    if (m_started && SDL_NumHaptics() > 0) m_haptic = SDL_HapticOpen(0);
    m_rumbles = m_haptic && SDL_HapticRumbleInit(m_haptic) == 0;
  }
  Device(const Device&) = delete;
  ~Device() {
    // SDL may have been shut down before this runs; the handle must not be used after that.
    if (!m_started || !SDL_WasInit(SDL_INIT_HAPTIC)) return;
    if (m_haptic) SDL_HapticClose(m_haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Play(Rumble rumble) {
    if (m_rumbles) SDL_HapticRumblePlay(m_haptic, rumble.strength, rumble.milliseconds);
  }

 private:
  bool m_started;
  SDL_Haptic* m_haptic = nullptr;
  bool m_rumbles = false;
};

Haptics::Haptics() = default;
Haptics::~Haptics() = default;

void Haptics::OpenDevice() {
  if (!m_device) m_device = std::make_unique<Device>();
}

void Haptics::Play(HapticPreset preset) {
  // The preset is the index, so kRumbles has to follow the enum's order: MediumImpact is 1, which
  // gives strength 0.6 for 40 ms.
  if (m_device) m_device->Play(kRumbles[static_cast<std::size_t>(preset)]);
  onPlay(preset);
}

}  // namespace pebblor
