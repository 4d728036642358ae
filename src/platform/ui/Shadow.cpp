/*
 * Takes the shadow's colour and offset from its properties, keeping the default for one that is
 * not given, and hands the colour on to a copy.
 */
#include "platform/ui/Shadow.h"

namespace pebblor {

void Shadow::Load(const Props& props) {
  props.Expect({"color", "offset"});
  m_color = props.Get("color", m_color);
  m_offset = props.Get("offset", m_offset);
}

void Shadow::CopyState(const Component& original) { m_color = static_cast<const Shadow&>(original).m_color; }

}  // namespace pebblor
