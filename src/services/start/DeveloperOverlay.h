#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// Marks a developer's build on screen, with the frame rate and the age range where the settings ask for them.
class DeveloperOverlay : public Component {
 public:
  static void Show();

 private:
  void OnUpdate() override;
  void ShowFrameRate();
  void ShowAge();

  float m_elapsedIntervalTime = 0;
  int m_intervalFrameCount = 0;
};

}  // namespace pebblor
