/*
 * Plays wave files through SDL_mixer, one channel for the loop and the rest for effects. Audio
 * keeps the clips, the volumes and the wanted loop, while Device holds what exists only as long as
 * the mixer is open. Closing the device on pause therefore loses no settings, and OpenDevice puts
 * them back.
 */
#include "platform/audio/Audio.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/content/Resources.h"

namespace pebblor {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// The first channel loops; effects share the others.
constexpr int kLoopChannel = 0;
constexpr int kChannelCount = 16;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a line for each step of its search. The game says so itself, once.
void SilenceAlsa() {
  using Handler = decltype(&IgnoreAlsaError);
  // Looked up at run time, so the game needs no link to ALSA; the result is null where the library
  // is not loaded.
  const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(IgnoreAlsaError);
}

}  // namespace

// The mixer, open for as long as this lives.
class Audio::Device {
 public:
  static std::unique_ptr<Device> Open() {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    auto device = std::make_unique<Device>();
    // On failure the new Device is destroyed, and its destructor gives the audio subsystem back.
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) return nullptr;
    Mix_AllocateChannels(kChannelCount);
    // Keeps effects that ask for any free channel from taking the loop's.
    Mix_ReserveChannels(kLoopChannel + 1);
    return device;
  }

  ~Device() {
    // Members outlive the destructor's body, so without this the chunks would be freed after the
    // mixer had closed.
    m_chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(const AudioClip& clip, int channel, int repeats) {
    if (Mix_Chunk* chunk = ChunkOf(clip)) Mix_PlayChannel(channel, chunk, repeats);
  }

  void SetVolumes(float effects, float loop) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      Mix_Volume(channel, MixerVolume(channel == kLoopChannel ? loop : effects));
    }
  }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    // A clip that fails to load keeps its null entry, so the error is logged once per open device
    // and not at each play.
    const auto [entry, isNew] = m_chunks.try_emplace(&clip, nullptr, &Mix_FreeChunk);
    if (isNew) {
      entry->second.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.wave.data(), static_cast<int>(clip.wave.size())), 1));
      if (!entry->second) Log::Error("{}.wav cannot be played: {}", clip.path, Mix_GetError());
    }
    return entry->second.get();
  }

  std::map<const AudioClip*, Chunk> m_chunks;
};

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenDevice() {
  if (m_device) return;
  m_device = Device::Open();
  if (!m_device) return Log::Info("No sound device, so the game is silent: {}", Mix_GetError());
  m_device->SetVolumes(m_effectsVolume, m_loopVolume);
  PlayLoop(m_loop);
}

void Audio::SetPaused(bool paused) {
  if (paused) {
    // A second pause finds no device, so the earlier answer is kept.
    m_reopen = m_reopen || m_device;
    m_device.reset();
  } else if (std::exchange(m_reopen, false)) {
    OpenDevice();
  }
}

const AudioClip* Audio::LoadClip(std::string_view path) {
  // Nodes of a std::map stay put, so the pointers handed out remain valid as more clips load, and
  // Device can use them as keys. A missing file is not remembered and is looked for again next
  // time.
  if (const auto found = m_clips.find(path); found != m_clips.end()) return &found->second;
  const std::string name(path);
  auto wave = Resources::ReadFile(name + ".wav");
  return wave ? &(m_clips[name] = {name, std::move(*wave)}) : nullptr;
}

void Audio::PlayEffect(const AudioClip& clip) {
  constexpr int kAnyFreeChannel = -1;
  if (m_device) m_device->Play(clip, kAnyFreeChannel, 0);
  onEffect(clip);
}

void Audio::SetEffectsVolume(float volume) {
  m_effectsVolume = Clamp01(volume);
  if (m_device) m_device->SetVolumes(m_effectsVolume, m_loopVolume);
}

void Audio::PlayLoop(const AudioClip* clip) {
  constexpr int kForever = -1;
  // Remembered even without a device, so OpenDevice can start it later.
  m_loop = clip;
  if (!m_device) return;
  Mix_HaltChannel(kLoopChannel);
  if (clip) m_device->Play(*clip, kLoopChannel, kForever);
}

void Audio::SetLoopVolume(float volume) {
  m_loopVolume = Clamp01(volume);
  if (m_device) m_device->SetVolumes(m_effectsVolume, m_loopVolume);
}

}  // namespace pebblor
