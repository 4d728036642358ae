#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Signal.h"

namespace pebblor {

// A sound, kept until the engine ends.
struct AudioClip {
  // As it was asked for.
  std::string path;
  std::string wave;
};

// The game's loudspeaker, from the Registry: one source for effects and one that loops. It is silent until a device is
// opened, and without one. Volumes are within 0..1.
class Audio {
 public:
  Audio();
  ~Audio();

  // For the real window only. A failure is logged, and the game runs silent.
  void OpenDevice();
  // Lets go of the device, so that it costs nothing while the game is in the background.
  void SetPaused(bool paused);

  // `path`.wav under data/, like "Sound/click"; null when it is missing.
  const AudioClip* LoadClip(std::string_view path);

  // Effects overlap.
  void PlayEffect(const AudioClip& clip);
  float EffectsVolume() const { return m_effectsVolume; }
  void SetEffectsVolume(float volume);

  // Takes the place of what was looping; null stops it.
  void PlayLoop(const AudioClip* clip);
  void SetLoopVolume(float volume);

  // Every effect, whether or not it can be heard.
  Signal<const AudioClip&> onEffect;

 private:
  class Device;

  std::map<std::string, AudioClip, std::less<>> m_clips;
  std::unique_ptr<Device> m_device;
  const AudioClip* m_loop = nullptr;
  float m_effectsVolume = 1;
  float m_loopVolume = 1;
  bool m_reopen = false;
};

}  // namespace pebblor
