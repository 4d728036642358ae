#pragma once

#include <string>

#include "platform/base/Signal.h"
#include "platform/core/Component.h"

namespace pebblor {

class RectTransform;

// A window on a longer child, which the player drags, flicks or moves with the wheel; its ends are elastic. Code
// scrolls it by moving that child, which is then kept within the ends. A disabled view stands still, and still clips.
//
//   ScrollView = { content = "List",   -- the child's name; the first child without it
//                  horizontal = false }
class ScrollView : public Component {
 public:
  // In the layout step, when the content has moved or either size has changed.
  Signal<> onValueChanged;

  bool IsVertical() const { return m_axis == 1; }
  RectTransform& Content() const;

  // Where a node below the view is, in the view's own space. It holds while the window is scaled to nothing.
  Vec2 PlaceOf(const Node& node) const;
  void ScrollToStart();
  // Brings a part of the content to `margin` from the view's top or left edge, as far as the ends allow.
  void ScrollTo(const RectTransform& item, float margin = 0);

 protected:
  void Load(const Props& props) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Layout;
  friend class PointerRouter;

  // Whether any view changed.
  static bool StepAll();

  // Points are in the view's own space.
  void BeginDrag(Vec2 point);
  void Drag(Vec2 point);
  void EndDrag() { m_dragging = false; }
  void Wheel(float notches);
  // Stops a glide, and tells whether it was too fast for the press to be meant for anything in the list.
  bool Catch();

  bool Step(float seconds);
  float Followed(float seconds);
  float Glided(float offset, float seconds);
  // Offsets run from 0, with the content's top or left edge at the view's, to the range.
  float Offset() const;
  void SetOffset(float offset);
  float Range() const;
  float Direction() const { return IsVertical() ? 1.f : -1.f; }

  std::string m_contentName;
  RectTransform* m_view = nullptr;
  mutable RectTransform* m_content = nullptr;
  int m_axis = 1;
  bool m_dragging = false;
  // The offset that the drag would give with the pointer at 0.
  float m_dragBase = 0;
  float m_dragOffset = 0;
  float m_velocity = 0;
  float m_wheelLeft = 0;
  // As the last step left them.
  float m_offset = 0;
  Vec2 m_lengths{0};
};

}  // namespace pebblor
