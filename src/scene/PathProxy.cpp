#include "scene/PathProxy.h"

#include "framework/Util.h"
#include "platform/motion/Spline.h"

namespace pebblor {

void PathProxy::Init() {
  m_spline = &GetNode().Get<Spline>("");
  m_totalLength = m_spline->Length();
}

PointData PathProxy::GetPoint(float progress) const { return PointAt(Clamp01(progress) * m_totalLength); }

PointData PathProxy::GetPoint(float distance, float& progress) const {
  progress = Progress(distance, m_totalLength);
  return PointAt(distance);
}

PointData PathProxy::PointAt(float distance) const {
  const Pose pose = m_spline->PoseAt(distance);
  return {.pos = pose.position, .euler = ToEuler(pose.rotation)};
}

void LinePathProxy::Init() {
  Util::Bind(GetNode(), m_startPoint, "Start");
  Util::Bind(GetNode(), m_targetPoint, "Target");
  const Vec3 way = m_targetPoint->Position() - m_startPoint->Position();
  m_totalLength = glm::length(way);
  m_euler = ToEuler(LookRotation(way));
}

PointData LinePathProxy::GetPoint(float progress) const {
  return {.pos = Lerp(m_startPoint->Position(), m_targetPoint->Position(), progress), .euler = m_euler};
}

}  // namespace pebblor
