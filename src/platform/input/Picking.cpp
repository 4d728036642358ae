/*
 * Finds what a screen point hits, and where a node appears on the screen. The interface is
 * searched as trees of nodes, canvas by canvas from the last active one, while colliders are
 * reached by a ray from the main camera. Covers and StopsPointer judge a single node, TopmostIn
 * walks a tree with them, and ReceiverAt puts both searches together, interface first.
 */
#include "platform/input/Picking.h"

#include <ranges>

#include "platform/core/Node.h"
#include "platform/input/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace pebblor::Picking {
namespace {

// The reach widens the rectangle on each side: 0 to 100 with a reach of 10 takes -10 to 110. A
// node without a rectangle covers nothing.
bool Covers(const Node& node, Vec3 point, float reach = 0) {
  const auto* rect = node.GetComponent<RectTransform>();
  if (!rect) return false;
  const Rect area = rect->LocalRect();
  return Rect{area.min - reach, area.max + reach}.Contains(node.ToLocal(point));
}

bool StopsPointer(const Node& node, Vec3 point) {
  // An active control decides alone, with its own reach; the graphic and the scroll view are then
  // not asked.
  if (const auto* target = node.GetActiveComponent<PointerTarget>()) return Covers(node, point, target->Reach());
  const auto* graphic = node.GetActiveComponent<Graphic>();
  return ((graphic && graphic->BlocksPointer()) || node.GetComponent<ScrollView>()) && Covers(node, point);
}

Node* TopmostIn(Node& node, Vec3 point) {
  if (!node.ActiveSelf() || node.WorldScale().x == 0 || node.WorldScale().y == 0) return nullptr;
  if (const auto* group = node.GetActiveComponent<CanvasGroup>(); group && !group->BlocksPointer()) return nullptr;
  // Outside the mask the whole branch is out, even a child whose own rectangle holds the point.
  // Without a mask, children can be hit beyond their parent's rectangle.
  if (node.GetActiveComponent<RectMask>() && !Covers(node, point)) return nullptr;
  // Later siblings win over earlier ones, and a child over its parent.
  for (Node& child : std::views::reverse(node.Children())) {
    if (Node* hit = TopmostIn(child, point)) return hit;
  }
  return StopsPointer(node, point) ? &node : nullptr;
}

}  // namespace

Node* InterfaceAt(Vec2 screenPoint) {
  for (const Canvas* canvas : std::views::reverse(Canvas::Active())) {
    const std::optional<Vec3> point = canvas->ScreenToWorld(screenPoint);
    if (Node* hit = point ? TopmostIn(canvas->GetNode(), *point) : nullptr) return hit;
  }
  return nullptr;
}

PointerTarget* ControlOf(const Node* hit) {
  for (; hit; hit = hit->Parent()) {
    if (auto* target = hit->GetActiveComponent<PointerTarget>()) return target;
  }
  return nullptr;
}

Node* ColliderAt(Vec2 screenPoint) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenRay(screenPoint);
  const Collider* collider = Collider::Nearest(ray.origin, ray.direction);
  return collider ? &collider->GetNode() : nullptr;
}

Node* ReceiverAt(Vec2 screenPoint) {
  Node* hit = InterfaceAt(screenPoint);
  if (const PointerTarget* control = ControlOf(hit)) return &control->GetNode();
  return hit ? hit : ColliderAt(screenPoint);
}

std::optional<Vec2> ScreenPointOf(const Node& node) {
  if (const auto* canvas = node.GetComponentInParents<Canvas>()) {
    const auto* rect = node.GetComponent<RectTransform>();
    return canvas->WorldToScreen(node.ToWorld({rect ? rect->LocalRect().Center() : Vec2(0), 0}));
  }
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const auto* collider = node.GetComponent<Collider>();
  return camera->WorldToScreen(collider ? collider->WorldCenter() : node.Position());
}

}  // namespace pebblor::Picking
