/*
 * Shows a value by the fill amount of an image, clamping it to 0 to 1 first.
 */
#include "platform/ui/Slider.h"

#include "platform/core/Node.h"
#include "platform/ui/Image.h"

namespace pebblor {

void Slider::SetValue(float value) {
  m_value = Clamp01(value);
  // Found on the first call, which OnCreate makes at the latest, and kept from then on.
  if (!m_fill) m_fill = &GetNode().Get<Image>(m_fillPath);
  m_fill->SetFillAmount(m_value);
}

void Slider::Load(const Props& props) {
  props.Expect({"fill", "value"});
  m_fillPath = props.Get("fill", "imgFill");
  m_value = props.Get("value", m_value);
}

}  // namespace pebblor
