/*
 * Flips the sound and vibration settings and shows their state and the current language.
 * SettingsMgr holds the values: a tap writes there first, and the switches are then redrawn from
 * it, so the window keeps no copy that could differ.
 */
#include "ui/settings/SettingWindow.h"

#include "framework/SettingsMgr.h"
#include "framework/SoundMgr.h"
#include "platform/ui/Text.h"
#include "ui/settings/LanguageWindow.h"

namespace pebblor {

void SettingWindow::Toggle::Show(bool isOn) const {
  // One node of the pair is shown at a time.
  on->SetActive(isOn);
  off->SetActive(!isOn);
}

void SettingWindow::InitCtrl() {
  Bind(m_sound.on, "Root/bg/sound/sound_on");
  Bind(m_sound.off, "Root/bg/sound/sound_off");
  Bind(m_vibrate.on, "Root/bg/virate/virate_on");
  Bind(m_vibrate.off, "Root/bg/virate/virate_off");
  Bind(m_txtBtnLanguage, "Root/bg/Language/Button/Text");

  CloseOnClick("Root/bg/Btn_closed");
  // Silent, as ToggleSound plays the click itself once the setting has changed.
  OnSilentClick("Root/bg/sound", [this] { ToggleSound(); });
  OnClick("Root/bg/virate", &SettingWindow::ToggleVibrate);
  OpenOnClick<LanguageWindow>("Root/bg/Language/Button");
}

void SettingWindow::OnPreOpen() {
  RefreshToggles();
  RefreshLanguage();
}

// The language can change after OnPreOpen has run, since the picker is opened from this window.
void SettingWindow::InitMsg() { m_listeners.Add(SendType::LangChange, this, &SettingWindow::RefreshLanguage); }

void SettingWindow::ToggleSound() {
  SettingsMgr& settings = SettingsMgr::Instance();
  settings.SetOpenSound(!settings.OpenSound());
  RefreshToggles();
  // Last, so that it is heard when sound comes on and not when it goes off.
  SoundMgr::PlayClick();
}

void SettingWindow::ToggleVibrate() {
  SettingsMgr& settings = SettingsMgr::Instance();
  settings.SetOpenVibrate(!settings.OpenVibrate());
  RefreshToggles();
}

void SettingWindow::RefreshToggles() {
  m_sound.Show(SettingsMgr::Instance().OpenSound());
  m_vibrate.Show(SettingsMgr::Instance().OpenVibrate());
}

void SettingWindow::RefreshLanguage() {
  m_txtBtnLanguage->SetText(SettingsMgr::GetLanguageDesc(SettingsMgr::CurLang()));
}

}  // namespace pebblor
