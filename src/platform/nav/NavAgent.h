#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/motion/Curve.h"

namespace pebblor {

// Drives its node over the nearest NavSurface, or straight where there is none, at the height that the node has. It
// swerves round other agents where there is room, but never waits for them, so a way takes its length divided by the
// speed, plus any time that its owner holds it. While it has no path it leaves the node alone. Hiding it drops the path
// and lets it go.
//
//   NavAgent = { speed = 1, radius = 0.18 }
class NavAgent : public Component {
 public:
  // Units a second.
  void SetSpeed(float speed) { m_speed = speed; }

  // Sets off from where the node is now, to the nearest point that it can reach, and ends exactly there.
  void SetDestination(Vec3 destination);
  // The end of the path, or the node's position when there is none.
  Vec3 Destination() const;
  // Whether it has no path. After SetDestination that takes at least one step.
  bool Arrived() const { return !m_path; }

  void ResetPath() { m_path.reset(); }
  // A held agent keeps its path and its place until it is let go.
  void SetHeld(bool held) { m_held = held; }
  bool Held() const { return m_held; }
  // The point of the path that lies that much further on, or the node's position when there is no path.
  Vec3 PointAhead(float distance) const;
  // How far it goes in a step of that many seconds.
  float Stride(float seconds) const { return m_speed * seconds > 0 ? m_speed * seconds : 0; }
  // Puts the node there, without a path.
  void Warp(Vec3 position);

  // The engine's step.
  static void StepAll();

 private:
  void Load(const Props& props) override;
  void OnEnable() override;
  void OnDisable() override;

  void Step(const Curve& path, float seconds);
  Vec3 Heading() const;
  // `left` is the length of the path still ahead.
  Vec3 WantedSwerve(Vec3 onPath, float left) const;
  Vec3 Swerve(Vec3 onPath, float stride, float left);

  std::optional<Curve> m_path;
  float m_travelled = 0;
  // From its point on the path to the node.
  Vec3 m_swerve{0};
  float m_speed = 1;
  float m_radius = 0.18f;
  bool m_held = false;
};

}  // namespace pebblor
