#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/motion/Curve.h"

namespace pebblor {

// Drives its node over the nearest NavSurface, or straight where there is none, at the height that the node has. It
// swerves round other agents where there is room, and slows down or stops for one close ahead in its way, short of
// touching it. Two that meet head-on only swerve; of agents that would wait for each other in a ring, one goes on; and
// it stands no longer than a second and a half for others, unless the one at the head of its queue is held by its
// owner. While it has no path it leaves the node alone. Hiding it drops the path and lets it go.
//
// `radius` is half its width, with some room to spare, and `length` runs along its heading, around its node.
//
//   NavAgent = { speed = 1, radius = 0.18, length = 0.36 }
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
  // How much of `stride` it may go with the others where they are.
  float Yield(float stride, float seconds);
  // From its middle to the edge of its body, towards a direction on the ground.
  float Reach(Vec3 direction) const;
  // Whether it waits for `other`, or for one that does.
  bool Awaits(const NavAgent& other) const;

  std::optional<Curve> m_path;
  float m_travelled = 0;
  // From its point on the path to the node.
  Vec3 m_swerve{0};
  float m_speed = 1;
  float m_radius = 0.18f;
  float m_length = 0.36f;
  bool m_held = false;
  // Whom it waits for in this frame.
  const NavAgent* m_waitingFor = nullptr;
  // How long it has stood for others, in seconds.
  float m_waited = 0;
  // Whether it stands behind one that its owner holds, or behind one that does so.
  bool m_queued = false;
};

}  // namespace pebblor
