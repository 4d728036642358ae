/*
 * Places the sand between an empty and a full pose, both read from the component's properties,
 * where a property left out keeps the value already held.
 */
#include "scene/production/autoarea/BoxSandProxy.h"

#include "scene/transport/SandLoad.h"

namespace pebblor {

void BoxSandProxy::SetProgress(float progress) const { SandLoad(GetNode(), m_min, m_max).Show(progress); }

void BoxSandProxy::Load(const Props& props) {
  props.Expect({"minPos", "minScale", "maxPos", "maxScale"});
  m_min = {.pos = props.Get("minPos", m_min.pos), .scale = props.Get("minScale", m_min.scale)};
  m_max = {.pos = props.Get("maxPos", m_max.pos), .scale = props.Get("maxScale", m_max.scale)};
}

}  // namespace pebblor
