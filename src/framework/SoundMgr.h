#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/SingletonComponent.h"

namespace pebblor {

// Plays the short sounds of data/Sound/.
class SoundMgr : public SingletonComponent<SoundMgr> {
 public:
  // Plays over whatever is sounding. The same sound again within 0.1 s of game time is dropped.
  void PlaySound(std::string_view name);
  static void PlayClick() { Instance().PlaySound("click"); }

 private:
  // When each sound last started.
  std::map<std::string, double, std::less<>> m_playRecord;
};

}  // namespace pebblor
