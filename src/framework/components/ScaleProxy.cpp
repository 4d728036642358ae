/*
 * Moves one uniform scale up and down by a step each frame, starting from the x scale that the
 * node has at creation.
 */
#include "framework/components/ScaleProxy.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"

namespace pebblor {

void ScaleProxy::Load(const Props& props) {
  props.Expect({"minScale", "maxScale", "speed"});
  m_minScale = props.Get("minScale", m_minScale);
  m_maxScale = props.Get("maxScale", m_maxScale);
  m_speed = props.Get("speed", m_speed);
}

void ScaleProxy::OnCreate() { m_scale = GetNode().LocalScale().x; }

void ScaleProxy::OnUpdate() {
  const float step = Time::Delta() * m_speed;
  m_scale += m_growing ? step : -step;
  GetNode().SetLocalScale(m_scale);
  // The direction turns after the step, so the scale may pass a limit by up to one step.
  m_growing = m_growing ? m_scale < m_maxScale : m_scale <= m_minScale;
}

}  // namespace pebblor
