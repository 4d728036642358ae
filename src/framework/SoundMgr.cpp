/*
 * Plays sound effects by name and limits how often each one repeats.
 */
#include "framework/SoundMgr.h"

#include "framework/LocalAssetMgr.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"

namespace pebblor {

void SoundMgr::PlaySound(std::string_view name) {
  constexpr float kPlayCD = 0.1f;
  const auto record = m_playRecord.find(name);
  if (record == m_playRecord.end()) {
    m_playRecord.emplace(name, Time::Now());
  } else if (static_cast<float>(Time::Now() - record->second) < kPlayCD) {
    return;
  } else {
    record->second = Time::Now();
  }
  if (const AudioClip* clip = LocalAssetMgr::Load_Music(name)) Registry::Get<Audio>().PlayEffect(*clip);
}

}  // namespace pebblor
