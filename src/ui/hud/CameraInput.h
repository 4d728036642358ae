#pragma once

#include "platform/base/Math.h"

namespace pebblor {

// Turns the pointer into the messages that drag the scene's camera: CtrlDown, CtrlDrag and CtrlUp.
class CameraInput {
 public:
  // Once a frame. A pointer that has left the place where it went down drags in every frame, moving or not.
  void Update();
  // In place of Update while a window has the pointer. Nothing more is sent until the next press.
  void Interrupt() { m_following = false; }

 private:
  bool m_following = false;
  Vec2 m_firstInput{0};
  Vec2 m_inputPos{0};
};

}  // namespace pebblor
