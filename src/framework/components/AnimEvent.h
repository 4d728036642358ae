#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/motion/Animator.h"

namespace pebblor {

// Passes on the events of the animator on its node, by their text.
class AnimEvent : public Component, public AnimationListener {
 public:
  std::function<void(const std::string&)> action;

 private:
  void OnAnimationEvent(const AnimationEvent& event) override {
    if (action) action(event.text);
  }
};

}  // namespace pebblor
