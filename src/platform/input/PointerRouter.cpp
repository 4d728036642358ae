/*
 * Carries one press through its life and decides who gets it. Press records the control and list
 * under the pointer, or else a collider; Move may turn the press into a drag, which takes it away
 * from some controls. Release and Cancel both let go of everything, but only Release may then
 * click or tap.
 */
#include "platform/input/PointerRouter.h"

#include "platform/core/Guarded.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/input/Picking.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/ScrollView.h"

namespace pebblor {
namespace {

// The share of the screen's width from which a movement drags a list or the scene.
constexpr float kDragDistance = 0.02f;

ScrollView* ListAround(const Node* hit) {
  auto* list = hit ? hit->GetComponentInParents<ScrollView>() : nullptr;
  return list && list->IsActive() ? list : nullptr;
}

Vec2 PointIn(const Node& node, Vec2 screenPoint) {
  const auto* canvas = node.GetComponentInParents<Canvas>();
  return canvas ? node.ToLocal(canvas->ScreenToWorld(screenPoint).value_or(node.Position())) : Vec3(0);
}

bool IsInScene(const PointerTarget& control) {
  const auto* canvas = control.GetNode().GetComponentInParents<Canvas>();
  return canvas && canvas->IsWorld();
}

}  // namespace

void PointerRouter::Press(Vec2 point) {
  m_start = point;
  if (Node* hit = Picking::InterfaceAt(point)) {
    PressInterface(*hit);
  } else if (Node* collider = Picking::ColliderAt(point)) {
    m_collider = collider;
    collider->NotifyPress();
  }
}

void PointerRouter::PressInterface(Node& hit) {
  if (ScrollView* list = ListAround(&hit)) {
    m_list = list;
    // When Catch returns true, the list keeps the press to itself, and the control under it is
    // neither pressed nor clicked.
    if (list->Catch()) return;
  }
  if (PointerTarget* control = Picking::ControlOf(&hit)) {
    m_control = control;
    Guarded([control] { control->OnPointerDown(); });
  }
}

void PointerRouter::Move(Vec2 point) {
  ScrollView* list = m_list.Get();
  if (!m_dragging) {
    // On a screen 1000 wide, nothing drags until the pointer is 20 from the start. m_dragging then
    // stays set, so coming back does not undo the drag.
    if (glm::distance(point, m_start) < kDragDistance * Screen::Size().x) return;
    m_dragging = true;
    // A button in a list or in the scene travels with the pointer, which would always end over it.
    if (const PointerTarget* control = m_control.Get(); control && (list || IsInScene(*control))) ReleaseControl();
    if (list && list->IsActive()) list->BeginDrag(PointIn(list->GetNode(), m_start));
  }
  if (list) list->Drag(PointIn(list->GetNode(), point));
}

void PointerRouter::Release(Vec2 point) {
  // A quick flick may reach the drag distance only with its last point; moving there first lets
  // the drag prevent the click.
  Move(point);
  // Cancel empties the members, so what was pressed is copied first. Cancel also sends
  // OnPointerUp, which thus comes before OnPointerClick.
  const Watched<PointerTarget> pressed = m_control;
  const Watched<Node> collider = m_collider;
  Cancel();

  Node* hit = Picking::InterfaceAt(point);
  if (PointerTarget* control = pressed.Get(); control && control == Picking::ControlOf(hit)) {
    Guarded([control] { control->OnPointerClick(); });
  } else if (Node* node = collider.Get(); node && !hit && node == Picking::ColliderAt(point)) {
    node->NotifyTap();
  }
}

void PointerRouter::Cancel() {
  if (ScrollView* list = m_list.Get()) list->EndDrag();
  ReleaseControl();
  *this = {};
}

void PointerRouter::Wheel(Vec2 point, float notches) {
  if (ScrollView* list = ListAround(Picking::InterfaceAt(point))) list->Wheel(notches);
}

void PointerRouter::ReleaseControl() {
  // m_control is emptied before the call, so a press gives at most one OnPointerUp, even if the
  // callback leads back here.
  if (PointerTarget* control = std::exchange(m_control, {}).Get()) Guarded([control] { control->OnPointerUp(); });
}

}  // namespace pebblor
