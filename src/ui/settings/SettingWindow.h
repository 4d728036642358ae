#pragma once

#include "framework/windows/BaseWindow.h"

namespace pebblor {

// The switches for sound and vibration, and the way to the language picker.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
 private:
  struct Toggle {
    void Show(bool isOn) const;

    Node* on = nullptr;
    Node* off = nullptr;
  };

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;

  void ToggleSound();
  void ToggleVibrate();
  void RefreshToggles();
  void RefreshLanguage();

  Toggle m_sound;
  Toggle m_vibrate;
  Text* m_txtBtnLanguage = nullptr;
};

}  // namespace pebblor
