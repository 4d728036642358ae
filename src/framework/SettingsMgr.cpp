/*
 * Pushes the player's settings into the systems that act on them: effects volume, text language
 * and haptics.
 */
#include "framework/SettingsMgr.h"

#include "framework/bus/Send.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

namespace pebblor {

namespace {

constexpr std::string_view kCurLanguageKey = "CurLanguage";

}  // namespace

void SettingsMgr::Init() {
  ApplyVolume();
  const Language system = LanguageOfLocale(Engine::Current().Options().locale);
  // SetCurLang also saves, so the system's language is stored on the first start and later changes
  // of the system locale have no effect.
  SetCurLang(static_cast<Language>(LocalSave::GetInt(kCurLanguageKey, static_cast<int>(system))));
}

void SettingsMgr::SetOpenSound(bool on) {
  m_openSound = on;
  ApplyVolume();
}

void SettingsMgr::SetCurLang(Language language) {
  Instance().m_curLang = language;
  LocalSave::SetInt(kCurLanguageKey, static_cast<int>(language));
  Text::SetLanguage(kLanguages[LanguageIndex(language)].locale);
  // Sent last, so that listeners already find the new language in CurLang and Text.
  Send::SendMsg(SendType::LangChange);
}

void SettingsMgr::Vibrate(HapticPreset preset) const {
  if (m_openVibrate) Registry::Get<Haptics>().Play(preset);
}

void SettingsMgr::ApplyVolume() const { Registry::Get<Audio>().SetEffectsVolume(m_openSound ? 1 : 0); }

}  // namespace pebblor
