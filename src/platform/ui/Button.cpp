#include "platform/ui/Button.h"

#include "platform/core/Node.h"

namespace pebblor {

void Button::Click() {
  if (IsActive()) onClick();
}

void Button::Load(const Props& props) {
  props.Expect({"sink", "reach"});
  m_sink = props.Get("sink", m_sink);
  m_reach = props.Get("reach", m_reach);
}

void Button::OnPointerDown() {
  m_sunk = true;
  m_restScale = GetNode().LocalScale();
  GetNode().SetLocalScale(m_restScale * m_sink);
}

void Button::Rise() {
  // A scale that a tween or the game has set since the press stands.
  if (std::exchange(m_sunk, false) && GetNode().LocalScale() == m_restScale * m_sink) {
    GetNode().SetLocalScale(m_restScale);
  }
}

}  // namespace pebblor
