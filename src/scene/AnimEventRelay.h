#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/motion/Animator.h"

namespace pebblor {

// Passes on the events of its node's animator, by the numbers that the clips give them.
template <class Number>
class AnimEventRelay : public Component, public AnimationListener {
 public:
  std::function<void(Number)> eventAction;

 private:
  void OnAnimationEvent(const AnimationEvent& event) override {
    if (eventAction) eventAction(static_cast<Number>(event.number));
  }
};

}  // namespace pebblor
