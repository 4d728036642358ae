/*
 * Turns a progress or distance along a way into a position and rotation, by moving a follower
 * along a spline or by interpolating between two nodes. Init must run first, as it measures the
 * length.
 */
#include "scene/PathProxy.h"

#include "framework/Util.h"
#include "platform/motion/Spline.h"

namespace pebblor {

void PathProxy::Init() {
  const Spline& spline = GetNode().Get<Spline>("");
  m_follower = &GetNode().Get("Follower").AddMissingComponent<SplineFollower>();
  m_follower->SetSpline(spline);
  m_totalLength = spline.Length();
}

PointData PathProxy::GetPoint(float progress) const { return SetFollower(Clamp01(progress) * m_totalLength); }

PointData PathProxy::GetPoint(float distance, float& progress) const {
  progress = Progress(distance, m_totalLength);
  return SetFollower(distance);
}

// Moves the one follower node and reads its pose back, so each call shifts that node although the
// method is const.
PointData PathProxy::SetFollower(float distance) const {
  m_follower->SetDistance(distance);
  const Node& follower = m_follower->GetNode();
  return {.pos = follower.Position(), .euler = follower.Euler()};
}

void LinePathProxy::Init() {
  Util::Bind(GetNode(), m_startPoint, "Start");
  Util::Bind(GetNode(), m_targetPoint, "Target");
  const Vec3 way = m_targetPoint->Position() - m_startPoint->Position();
  m_totalLength = glm::length(way);
  // The way is straight, so one rotation serves for all its points.
  m_euler = ToEuler(LookRotation(way));
}

PointData LinePathProxy::GetPoint(float progress) const {
  return {.pos = Lerp(m_startPoint->Position(), m_targetPoint->Position(), progress), .euler = m_euler};
}

}  // namespace pebblor
