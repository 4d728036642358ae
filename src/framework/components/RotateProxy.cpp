/*
 * Adds a small turn to the node's rotation each frame, scaled by the frame's time.
 */
#include "framework/components/RotateProxy.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"

namespace pebblor {

void RotateProxy::Load(const Props& props) {
  props.Expect({"speed"});
  m_speed = props.Get("speed", m_speed);
}

void RotateProxy::OnUpdate() {
  Node& node = GetNode();
  // The turn is multiplied on the right, which makes the axes the node's own; normalizing stops
  // rounding errors from piling up.
  node.SetLocalRotation(glm::normalize(node.LocalRotation() * FromEuler(m_speed * Time::Delta())));
}

}  // namespace pebblor
