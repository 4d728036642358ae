#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/motion/Animator.h"

namespace pebblor {

// Passes on the events of an excavator's arm, by their number: 1 when it starts to dig, any other when it stops.
class ExcavatorAnimEvent : public Component, public AnimationListener {
 public:
  std::function<void(int)> eventAction;

 private:
  void OnAnimationEvent(const AnimationEvent& event) override {
    if (eventAction) eventAction(event.number);
  }
};

}  // namespace pebblor
