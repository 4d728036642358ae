#pragma once

#include <string_view>

#include "platform/base/Signal.h"
#include "platform/core/Component.h"

namespace pebblor {

// The stand-ins' place in the scene. They take their time from the frames, so a run can be repeated exactly.
class StandInHost : public Component {
 public:
  static StandInHost& Current();

  // In unscaled time, and in a later frame even for 0 seconds.
  static RoutineHandle After(float seconds, Action action);
  // A copy of a template in data/outside/. Throws ContentError, naming it, when it is missing or faulty.
  static Node& Open(std::string_view name);

  // Raised before the game's components hear of it, as the system would.
  Signal<bool> focusChanged;

 protected:
  void OnFocus(bool focused) override { focusChanged(focused); }
  void OnUpdate() override;
};

}  // namespace pebblor
