#pragma once

#include "platform/base/Math.h"
#include "platform/core/Watched.h"

namespace pebblor {

class Node;
class PointerTarget;
class ScrollView;

// Follows one press from its start to its end, and passes it to the interface or else to the nearest collider.
class PointerRouter {
 public:
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  // Ends the press without a click or tap.
  void Cancel();

  static void Wheel(Vec2 point, float notches);

 private:
  void PressInterface(Node& hit);
  void ReleaseControl();

  Watched<PointerTarget> m_control;
  Watched<ScrollView> m_list;
  Watched<Node> m_collider;
  Vec2 m_start{0};
  bool m_dragging = false;
};

}  // namespace pebblor
