#pragma once

#include <functional>

#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/motion/Animator.h"

namespace pebblor {

// The crane's events, by the numbers that its clips give them.
enum class ProductAnimType { Unload, SpawnSand, StopSpawn, EndUnload };

// Passes on the events of the crane's animator.
class ProduceAnimEvent : public Component, public AnimationListener {
 public:
  std::function<void(ProductAnimType)> eventAction;

 private:
  void OnAnimationEvent(const AnimationEvent& event) override {
    if (eventAction) eventAction(static_cast<ProductAnimType>(event.number));
  }
};

// Marks a press in a template, and passes on its strokes.
class MachineBtnAnimEvent : public Component, public AnimationListener {
 public:
  Action eventAction;

 private:
  void OnAnimationEvent(const AnimationEvent& /*event*/) override {
    if (eventAction) eventAction();
  }
};

}  // namespace pebblor
