#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"

namespace pebblor {

// Draws the outline shape of its node's graphic once more beneath it, moved and in one colour: a drop shadow, or the
// lip of a button. It fades with the graphic.
//
// Template values: color = "#00000080", offset = { 0, -4 }.
class Shadow : public Component {
 public:
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  Vec2 Offset() const { return m_offset; }

 private:
  void Load(const Props& props) override;
  void CopyState(const Component& original) override;

  Color m_color{0, 0, 0, 0.5f};
  Vec2 m_offset{0, -4};
};

}  // namespace pebblor
