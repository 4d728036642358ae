/*
 * Works out a rectangle's size and the origin of its anchored position from the parent's
 * rectangle. The setters store their value and call Refresh, which passes a changed size on to the
 * children. The anchored position is not stored but read from the node's local position, less
 * m_origin.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Node.h"

namespace pebblor {

void RectTransform::Load(const Props& props) {
  props.Expect({"anchor", "pivot", "pos", "size", "loose"});
  if (const Props& anchor = props["anchor"]; anchor.IsTable() && anchor.Items().size() == 4) {
    const auto edges = props.Get<Vec4>("anchor");
    m_anchorMin = {edges.x, edges.y};
    m_anchorMax = {edges.z, edges.w};
  } else {
    m_anchorMin = m_anchorMax = props.Get("anchor", m_anchorMin);
  }
  m_pivot = props.Get("pivot", m_pivot);
  m_sizeDelta = props.Get("size", m_sizeDelta);
  m_loose = props.Get("loose", m_loose);
  // Still measured from the old origin; the Refresh below carries the anchored position over to
  // the new one.
  SetAnchoredPosition(props.Get("pos", AnchoredPosition()));
  Refresh();
}

void RectTransform::CopyState(const Component& original) {
  const auto& other = static_cast<const RectTransform&>(original);
  m_anchorMin = other.m_anchorMin;
  m_anchorMax = other.m_anchorMax;
  m_pivot = other.m_pivot;
  m_sizeDelta = other.m_sizeDelta;
  Refresh();
  SetAnchoredPosition(other.AnchoredPosition());
}

void RectTransform::OnParentChanged(bool keptWorldPlacement) {
  // Read before Refresh, which may shift the node to hold its anchored position.
  const Vec3 position = GetNode().LocalPosition();
  Refresh();
  if (keptWorldPlacement) GetNode().SetLocalPosition(position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  m_anchorMin = min;
  m_anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (std::exchange(m_pivot, pivot) == pivot) return;
  Refresh();
  // A pivot moves the local rectangle without changing its size, so Refresh alone would not reach
  // the children.
  RefreshChildren();
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(GetNode().LocalPosition()) - m_origin; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  GetNode().SetLocalPosition({m_origin + position, GetNode().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(m_sizeDelta, sizeDelta) != sizeDelta) Refresh();
}

void RectTransform::SetSize(Vec2 size) {
  // Between anchors 300 apart, a size of 280 becomes a delta of -20, and the rectangle still
  // stretches with its parent.
  if (size != m_size) SetSizeDelta(size - AnchorRect().Size());
}

Rect RectTransform::AnchorRect() const {
  const Node* parentNode = GetNode().Parent();
  const auto* parent = parentNode ? parentNode->GetComponent<RectTransform>() : nullptr;
  // Without a parent rectangle the anchors span nothing, and the size delta is the whole size.
  if (!parent) return {};
  const Vec2 corner = parent->LocalRect().min;
  return {corner + m_anchorMin * parent->m_size, corner + m_anchorMax * parent->m_size};
}

void RectTransform::Refresh() {
  const Rect anchors = AnchorRect();
  if (const Vec2 origin = anchors.min + anchors.Size() * m_pivot; origin != m_origin) {
    // Has to be read before m_origin changes, since it is the distance from it.
    const Vec2 position = AnchoredPosition();
    m_origin = origin;
    SetAnchoredPosition(position);
  }
  const Vec2 size = anchors.Size() + m_sizeDelta;
  // Children depend on this size and pivot, not on where the node is, so an unchanged size ends
  // the descent.
  if (std::exchange(m_size, size) != size) RefreshChildren();
}

void RectTransform::RefreshChildren() {
  for (const Node& child : GetNode().Children()) {
    if (auto* rect = child.GetComponent<RectTransform>()) rect->Refresh();
  }
}

}  // namespace pebblor
