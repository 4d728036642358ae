#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// A node's rectangle, tied by anchors to the rectangle of its parent. The pivot is at the node's origin and y is up.
// Every change takes effect at once, on the children too. The node may as well be moved by its local or world
// position. A new parent keeps the anchored position (Keep::Local) or the place in the world (Keep::World).
//
//   Rect = { anchor = { 0.5, 0.5 },   -- a point, or { left, bottom, right, top } to stretch
//            pivot = { 0.5, 0.5 }, pos = { 0, 0 }, size = { 100, 100 },   -- anchored position and size delta
//            loose = false }          -- true: the parent's layout group leaves it alone
class RectTransform : public Component {
 public:
  // Fractions of the parent's rectangle, from its bottom left. Both setters keep the anchored position and size delta.
  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);

  // Of the pivot, from its place between the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // The size beyond the span of the anchors.
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size);
  // In the node's own space.
  Rect LocalRect() const { return {-m_pivot * m_size, (1.f - m_pivot) * m_size}; }

  bool IsLoose() const { return m_loose; }

 protected:
  void Load(const Props& props) override;
  void CopyState(const Component& original) override;
  void OnCreate() override { Refresh(); }
  void OnParentChanged(bool keptWorldPlacement) override;

 private:
  Rect AnchorRect() const;
  void Refresh();
  void RefreshChildren();

  Vec2 m_anchorMin{0.5f};
  Vec2 m_anchorMax{0.5f};
  Vec2 m_pivot{0.5f};
  Vec2 m_sizeDelta{100};
  Vec2 m_size{100};
  // Where the anchored position is measured from, in the parent's space.
  Vec2 m_origin{0};
  bool m_loose = false;
};

}  // namespace pebblor
