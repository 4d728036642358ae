#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// The notice, above every window, that the game cannot save. It shows once saving has failed for a few seconds of
// play, so that a moment's hitch says nothing, and goes at the first commit that works; until then what play changes
// waits in memory.
//
//   SaveNotice = {}, with the child Panel that it shows
class SaveNotice : public Component {
 private:
  // Seconds of frames that saving may fail unseen.
  static constexpr float kPatience = 5;

  void OnCreate() override;
  void OnUpdate() override;

  Node* m_panel = nullptr;
  float m_failingFor = 0;
};

}  // namespace pebblor
