#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"

namespace pebblor {

class Painter;
class RectTransform;

// Something that a canvas draws in its node's rectangle: parents first, then children in order.
class Graphic : public Component {
 public:
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }

  // Whether it stops the pointer. Templates call it `hit`.
  bool BlocksPointer() const { return m_blocksPointer; }
  void SetBlocksPointer(bool blocks) { m_blocksPointer = blocks; }

  RectTransform& GetRect() const;
  // The size that its content asks of a layout, when it may be `width` wide.
  virtual Vec2 PreferredSize(float width) const = 0;
  virtual void Paint(Painter& painter) = 0;

 private:
  Color m_color;
  bool m_blocksPointer = false;
};

}  // namespace pebblor
