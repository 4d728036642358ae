#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// A control that takes presses in its node's rectangle and on whatever stops the pointer below its node.
class PointerTarget : public Component {
 public:
  // How far outside its rectangle a press still counts.
  virtual float Reach() const { return 0; }

 private:
  friend class PointerRouter;

  virtual void OnPointerDown() {}
  // The press has ended, in whatever way.
  virtual void OnPointerUp() {}
  // After that, when it ended over this control and dragged neither a list nor the scene.
  virtual void OnPointerClick() {}
};

}  // namespace pebblor
