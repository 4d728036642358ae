#pragma once

#include <string_view>

#include "framework/Language.h"
#include "framework/Saved.h"
#include "framework/Singleton.h"
#include "platform/audio/Haptics.h"

namespace pebblor {

// The player's three settings: sound, vibration and language. Each is saved when it is set.
class SettingsMgr : public Singleton<SettingsMgr> {
 public:
  // Applies what was saved. On the first start the language is the system's.
  void Init();

  bool OpenSound() const { return m_openSound; }
  void SetOpenSound(bool on);
  bool OpenVibrate() const { return m_openVibrate; }
  void SetOpenVibrate(bool on) { m_openVibrate = on; }

  // English until Init has run.
  static Language CurLang() { return Instance().m_curLang; }
  // Sends LangChange, also when the language stays the same.
  static void SetCurLang(Language language);
  static std::string_view GetLanguageDesc(Language language) { return kLanguages[LanguageIndex(language)].name; }

  // Does nothing while vibration is off.
  void Vibrate(HapticPreset preset) const;

 private:
  void ApplyVolume() const;

  Saved<bool> m_openSound{"OpenSound", true};
  Saved<bool> m_openVibrate{"OpenVibrate", true};
  Language m_curLang = Language::English;
};

}  // namespace pebblor
