/*
 * Holds what graphics have in common: a colour and a pointer flag, loaded or copied, and a
 * rectangle looked up on first use.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {

RectTransform& Graphic::GetRect() const {
  if (!m_rect) m_rect = &GetNode().AddMissingComponent<RectTransform>();
  return *m_rect;
}

void Graphic::Load(const Props& props) {
  m_color = props.Get("color", m_color);
  m_blocksPointer = props.Get("hit", m_blocksPointer);
}

void Graphic::CopyState(const Component& original) {
  // m_rect is not copied, as it belongs to the original's node.
  const auto& graphic = static_cast<const Graphic&>(original);
  m_color = graphic.m_color;
  m_blocksPointer = graphic.m_blocksPointer;
}

}  // namespace pebblor
