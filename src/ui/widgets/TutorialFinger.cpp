/*
 * Moves one finger node between the window and the node that it points at, instead of making a
 * finger for each target.
 */
#include "ui/widgets/TutorialFinger.h"

#include "platform/core/Node.h"

namespace pebblor {

void TutorialFinger::Init(Node& window) {
  m_window = &window;
  m_finger = &window.Get("Tutorial");
  PointAt(nullptr);
}

void TutorialFinger::PointAt(Node* target) const {
  m_finger->SetParent(target ? target : m_window, Keep::Local);
  m_finger->SetLocalPosition(Vec3(0));
  m_finger->SetActive(target != nullptr);
}

}  // namespace pebblor
