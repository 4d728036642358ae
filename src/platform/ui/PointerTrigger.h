#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/PointerTarget.h"

namespace pebblor {

// A rectangle that tells when it is pressed and let go. Every press gets its release, wherever the pointer is by then
// and also when the trigger has been hidden meanwhile.
//
//   PointerTrigger = {}
class PointerTrigger : public PointerTarget {
 public:
  Signal<> onDown;
  Signal<> onUp;

 private:
  void OnPointerDown() override { onDown(); }
  void OnPointerUp() override { onUp(); }
};

}  // namespace pebblor
