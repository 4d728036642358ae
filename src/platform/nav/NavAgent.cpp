#include "platform/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ActiveSet.h"
#include "platform/core/Node.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/nav/NavSurface.h"

namespace pebblor {
namespace {

// Turning and swerving go by distance and not by time, so a drive looks the same at any speed.
// The distance in which about two thirds of a turn are made.
constexpr float kTurnDistance = 0.12f;
// Sideways for each unit forwards.
constexpr float kSwerveSlope = 0.6f;
// In clearances between two agents.
constexpr float kLookAhead = 3.5f;
// Another agent that is no farther to the right than this is passed on the right, so two that meet head-on agree.
constexpr float kDeadAhead = 0.01f;
// The cosine of the angle within which two agents count as going the same way.
constexpr float kSameWay = 0.7f;
// Between the bodies of one that waits and the one that it waits for.
constexpr float kKeepApart = 0.05f;
// Less than this far in a step is standing.
constexpr float kCreep = 0.001f;
// Seconds that it stands for others before it goes on regardless, so that none blocks another for good.
constexpr float kPatience = 1.5f;

ActiveSet<NavAgent>& Agents() { return Registry::Get<ActiveSet<NavAgent>>(); }

Vec3 Limited(Vec3 v, float length) { return glm::length(v) > length ? Normalized(v) * length : v; }

}  // namespace

void NavAgent::Load(const Props& props) {
  props.Expect({"speed", "radius", "length"});
  m_speed = props.Get("speed", m_speed);
  m_radius = props.Get("radius", m_radius);
  m_length = props.Get("length", 2 * m_radius);
}

void NavAgent::OnEnable() { Agents().Add(*this); }

void NavAgent::OnDisable() {
  Agents().Remove(*this);
  ResetPath();
  m_held = false;
  m_waitingFor = nullptr;
  m_waited = 0;
  m_queued = false;
}

void NavAgent::SetDestination(Vec3 destination) {
  const Vec3 from = GetNode().Position();
  destination.y = from.y;
  const NavSurface* surface = NavSurface::Around(from);
  m_path.emplace(surface ? surface->FindPath(from, destination) : std::vector{from, destination}, PathType::Linear);
  m_travelled = 0;
  m_swerve = Vec3(0);
}

Vec3 NavAgent::Destination() const { return m_path ? m_path->PointAt(m_path->Length()) : GetNode().Position(); }

void NavAgent::Warp(Vec3 position) {
  ResetPath();
  GetNode().SetPosition(position);
}

void NavAgent::StepAll() {
  // Each agent's wait is chosen afresh in every frame, in the set's order, so the waits never form a ring.
  Agents().ForEach([](NavAgent& agent) { agent.m_waitingFor = nullptr; });
  Agents().ForEach([seconds = Time::Delta()](NavAgent& agent) {
    if (agent.m_path && !agent.m_held) {
      agent.Step(*agent.m_path, seconds);
    } else {
      agent.m_waited = 0;
      agent.m_queued = false;
    }
  });
}

Vec3 NavAgent::PointAhead(float distance) const {
  return m_path ? m_path->PointAt(std::min(m_travelled + distance, m_path->Length())) : GetNode().Position();
}

void NavAgent::Step(const Curve& path, float seconds) {
  Node& node = GetNode();
  const float stride = Yield(Stride(seconds), seconds);
  m_travelled += stride;
  const bool arrives = m_travelled >= path.Length();
  const Vec3 onPath = path.PointAt(m_travelled);
  const Vec3 position = arrives ? onPath : Swerve(onPath, stride, path.Length() - m_travelled);

  Vec3 move = position - node.Position();
  move.y = 0;
  if (Normalized(move) != Vec3(0)) {
    node.SetRotation(glm::slerp(node.Rotation(), LookRotation(move), 1 - std::exp(-glm::length(move) / kTurnDistance)));
  }
  node.SetPosition(position);
  if (arrives) ResetPath();
}

Vec3 NavAgent::Heading() const { return m_path ? m_path->DirectionAt(m_travelled) : Vec3(0); }

// Clears the nearest agent in the way.
Vec3 NavAgent::WantedSwerve(Vec3 onPath, float left) const {
  const Vec3 heading = Heading();
  const Vec3 right = glm::cross(kUp, heading);
  float nearest = left;
  float sideways = 0;
  Agents().ForEach([&](const NavAgent& other) {
    if (&other == this) return;
    const Vec3 gap = other.GetNode().Position() - onPath;
    const float ahead = glm::dot(gap, heading);
    const float aside = glm::dot(gap, right);
    const float clearance = m_radius + other.m_radius;
    const bool sameWay = glm::dot(heading, other.Heading()) > kSameWay;
    const float reach = clearance * (sameWay ? 2 : kLookAhead);
    if (std::abs(aside) >= clearance || ahead < -clearance || ahead > std::min(reach, nearest)) return;
    nearest = ahead;
    sideways = aside - glm::dot(m_swerve, right) > kDeadAhead ? aside - clearance : aside + clearance;
  });
  return right * sideways;
}

Vec3 NavAgent::Swerve(Vec3 onPath, float stride, float left) {
  m_swerve += Limited(WantedSwerve(onPath, left) - m_swerve, stride * kSwerveSlope);
  m_swerve = Limited(m_swerve, left * kSwerveSlope);
  if (m_swerve == Vec3(0)) return onPath;
  // The mesh only ever shortens a swerve, so an agent that starts beside it does not jump onto it.
  if (const NavSurface* surface = NavSurface::Around(onPath)) {
    m_swerve = Limited(surface->Nearest(onPath + m_swerve) - onPath, glm::length(m_swerve));
  }
  return onPath + m_swerve;
}

float NavAgent::Yield(float stride, float seconds) {
  const Vec3 heading = Heading();
  const Vec3 right = glm::cross(kUp, heading);
  const Vec3 from = GetNode().Position();
  float room = stride;
  const NavAgent* blocker = nullptr;
  bool blocked = false;
  Agents().ForEach([&](const NavAgent& other) {
    if (&other == this || glm::dot(heading, other.Heading()) < -kSameWay) return;
    const Vec3 gap = other.GetNode().Position() - from;
    const float ahead = glm::dot(gap, heading);
    if (ahead <= 0 || std::abs(glm::dot(gap, right)) >= m_radius + other.Reach(right)) return;
    const float free = ahead - m_length / 2 - other.Reach(heading) - kKeepApart;
    if (free >= room) return;
    blocked = true;
    if (other.Awaits(*this)) return;
    room = std::max(free, 0.f);
    blocker = &other;
  });
  if (!blocked) m_waited = 0;
  m_queued = false;
  if (!blocker || m_waited >= kPatience) return stride;
  m_waitingFor = blocker;
  const bool stands = room < kCreep;
  m_queued = stands && (blocker->m_held || blocker->m_queued);
  if (stands && !m_queued) m_waited += seconds;
  return room;
}

float NavAgent::Reach(Vec3 direction) const {
  const Vec3 forward = Normalized(Vec3(GetNode().Forward().x, 0, GetNode().Forward().z));
  const TurnedRect body{.along = {forward.x, forward.z}, .half = {m_radius, m_length / 2}};
  return body.Reach({direction.x, direction.z});
}

bool NavAgent::Awaits(const NavAgent& other) const {
  for (const NavAgent* agent = this; agent; agent = agent->m_waitingFor) {
    if (agent == &other) return true;
  }
  return false;
}

}  // namespace pebblor
