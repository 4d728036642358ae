/*
 * Places nodes along a measured curve. Spline keeps the curve in its node's own space and brings
 * it into the world on request; SplineFollower asks it for a pose and gives that to its own node.
 */
#include "platform/motion/Spline.h"

#include "platform/core/Node.h"
#include "platform/motion/Curve.h"

namespace pebblor {
namespace {

Curve ReadCurve(const Props& props) {
  props.Expect({"points", "radius"});
  const auto points = props.Get<std::vector<Vec3>>("points");
  if (points.size() < 2) throw ContentError("points: at least two are needed");
  if (props.Has("radius")) return Curve::Rounded(points, std::max(props.Get<float>("radius"), 0.f));
  return Curve(points, PathType::CatmullRom);
}

}  // namespace

void Spline::Load(const Props& props) { m_curve = props.Cached<Curve>(ReadCurve); }

float Spline::Length() const { return m_curve ? m_curve->Length() * std::abs(GetNode().WorldScale().x) : 0; }

Pose Spline::PoseAt(float distance) const {
  const Node& node = GetNode();
  if (!m_curve) return {node.Position(), node.Rotation()};
  // Goes from world to curve units by way of the share: with a scale of 2 and a curve of length 5,
  // distance 4 is 4 of 10, so 2 along the curve.
  const float along = Progress(distance, Length()) * m_curve->Length();
  return {node.ToWorld(m_curve->PointAt(along)), node.Rotation() * LookRotation(m_curve->DirectionAt(along))};
}

void SplineFollower::SetDistance(float distance) {
  if (!m_spline) m_spline = GetNode().GetComponentInParents<Spline>();
  if (!m_spline) throw ContentError(GetNode().Path() + " has no spline to follow");
  const Pose pose = m_spline->PoseAt(distance);
  GetNode().SetPosition(pose.position);
  GetNode().SetRotation(pose.rotation);
}

}  // namespace pebblor
