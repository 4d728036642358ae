#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"

namespace pebblor {

class Painter;
class RectTransform;

// Something that a canvas draws in its node's rectangle: parents first, then children in order. A node has one at most.
//
// Template values of every graphic: color = "#FFFFFF", hit = false.
class Graphic : public Component {
 public:
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }

  // Whether it stops the pointer. Templates call it `hit`.
  bool BlocksPointer() const { return m_blocksPointer; }

  // The node gets one if it has none.
  RectTransform& GetRect() const;
  // The size that its content asks of a layout, when it may be `width` wide. Cheap while nothing has changed.
  virtual Vec2 PreferredSize(float width) const = 0;
  virtual void Paint(Painter& painter) = 0;

 protected:
  void Load(const Props& props) override;
  void CopyState(const Component& original) override;

 private:
  Color m_color;
  bool m_blocksPointer = false;
  mutable RectTransform* m_rect = nullptr;
};

}  // namespace pebblor
