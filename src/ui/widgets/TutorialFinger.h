#pragma once

namespace pebblor {

class Node;

// The hand that shows a window's player where to tap. It is the window's child "Tutorial".
class TutorialFinger {
 public:
  void Init(Node& window);
  // Hangs it on the middle of `target`. Null takes it back and hides it.
  void PointAt(Node* target) const;

 private:
  Node* m_window = nullptr;
  Node* m_finger = nullptr;
};

}  // namespace pebblor
