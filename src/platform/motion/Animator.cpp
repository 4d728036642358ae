/*
 * Runs the state machine of each playing animator, one step a frame. Step makes the rig hold its
 * nodes, then repeats: fire the markers that are due, take a transition that is due, or let time
 * pass up to the next moment that matters; at the end it shows the pose. A listener or the posing
 * may run game code that rewinds or disables the animator, and then FireDueEvents returns false
 * and Step gives up at once. Enter and Rewind set state, time and next marker together, since each
 * depends on the others.
 */
#include "platform/motion/Animator.h"

#include <algorithm>

#include "platform/core/ActiveSet.h"
#include "platform/core/Node.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/motion/AnimationRig.h"

namespace pebblor {
namespace {

// Bound the work of one frame, whatever the speed, and whatever circle the transitions make.
constexpr float kLongestStep = 600;
constexpr int kMostInstantTransitions = 8;

ActiveSet<Animator>& Playing() { return Registry::Get<ActiveSet<Animator>>(); }

// Whether all but its exit time allows it. Only a trigger restarts a state from "any state".
bool IsOpen(const AnimatorTransition& transition, std::size_t state, std::uint32_t flags, std::uint32_t triggers) {
  const bool leaves =
      transition.from ? *transition.from == state : transition.to != state || transition.when & triggers;
  // All bits of `when` must be set and none of `unless`: with `when` 0b011 and flags 0b001 it
  // stays closed.
  return leaves && (flags & transition.when) == transition.when && !(flags & transition.unless);
}

}  // namespace

Animator::Animator() : m_rig(std::make_unique<AnimationRig>()) {}
Animator::~Animator() = default;

void Animator::Load(const Props& props) {
  props.Expect({"clip", "clips", "start", "transitions", "speed", "phase"});
  m_graph = props.Cached<AnimatorGraph>([](const Props& source) { return AnimatorGraph(source); });
  m_speed = props.Get("speed", m_speed);
  m_phase = glm::fract(props.Get("phase", m_phase));
  Rewind();
}

void Animator::CopyState(const Component& original) {
  const auto& animator = static_cast<const Animator&>(original);
  m_speed = animator.m_speed;
  m_rig->TakeRestOf(*animator.m_rig);
}

void Animator::OnEnable() {
  if (m_graph) Playing().Add(*this);
}

void Animator::OnDisable() {
  if (!m_graph) return;
  Playing().Remove(*this);
  if (!GetNode().ActiveInScene()) Rewind();
}

void Animator::SetBool(std::string_view name, bool value) {
  const std::uint32_t mask = m_graph ? m_graph->FlagMask(name) : 0;
  m_flags = value ? m_flags | mask : m_flags & ~mask;
}

void Animator::Reset() {
  m_flags = 0;
  if (m_graph) Rewind();
}

void Animator::Rewind() {
  // Tells a running FireDueEvents that a callback rewound the animator, even if it is active again
  // by then.
  ++m_rewinds;
  m_flags &= ~m_graph->triggers;
  m_state = m_graph->start;
  m_time = m_phase * CurClip().length;
  const auto& markers = CurClip().markers;
  // Markers before the starting time are passed over until the clip starts again: a phase of 0.5
  // in a clip of 2 seconds starts at 1, so a marker at 0.4 does not fire at first. The markers
  // must be sorted by time.
  m_nextEvent = std::ranges::lower_bound(markers, m_time, {}, &AnimationClip::Marker::time) - markers.begin();
  m_rig->Release();
}

float Animator::ClipLength(std::string_view name) const {
  const AnimationClip* clip = m_graph ? m_graph->FindClip(name) : nullptr;
  return clip ? clip->length : 0;
}

std::string_view Animator::State() const { return m_graph ? std::string_view(CurClip().name) : ""; }

const AnimationClip& Animator::CurClip() const { return m_graph->clips[m_state]; }

void Animator::StepAll() {
  Playing().ForEach([seconds = Time::Delta()](Animator& animator) { animator.Step(seconds); });
}

// Goes from one event, exit time or end of a pass to the next, so that a long frame does what many short ones would.
void Animator::Step(float seconds) {
  m_rig->Hold(GetNode(), m_graph->channels);
  double left = seconds * m_speed > 0 ? std::min(seconds * m_speed, kLongestStep) : 0;
  // Counts the transitions since time last moved; when the count runs out, the rest of the frame's
  // time is dropped.
  for (int instant = 0; instant <= kMostInstantTransitions;) {
    if (!FireDueEvents()) return;
    if (const AnimatorTransition* transition = DueTransition()) {
      Enter(*transition);
      ++instant;
    } else if (m_time < CurClip().length && left > 0) {
      const float stop = NextStop();
      const double passed = std::min<double>(left, stop - m_time);
      // Takes the stop itself rather than a sum, because a loop's exit is compared for equality.
      // At 0.9 in a plain loop of 1 second with 0.3 left, the time lands on 1, wraps to 0 and goes
      // on to 0.2.
      m_time = passed < left ? stop : std::min(static_cast<float>(m_time + passed), stop);
      m_rig->Advance(static_cast<float>(passed));
      left -= passed;
      instant = 0;
    } else if (m_time >= CurClip().length && CurClip().loop) {
      m_time = 0;
      m_nextEvent = 0;
    } else {
      m_rig->Advance(static_cast<float>(left));
      break;
    }
  }
  m_rig->Show(CurClip(), m_time);
}

bool Animator::FireDueEvents() {
  const AnimationClip& clip = CurClip();
  const auto undisturbed = [this, rewinds = m_rewinds] { return m_rewinds == rewinds && IsActive(); };
  while (m_nextEvent < clip.markers.size() && clip.markers[m_nextEvent].time <= m_time) {
    // The index moves on before the listener runs, so the event cannot fire twice in a pass. The
    // pose is shown first, so the listener finds the nodes as they are at that moment.
    const AnimationEvent& event = clip.markers[m_nextEvent++].event;
    m_rig->Show(clip, m_time);
    auto* listener = GetNode().GetComponent<AnimationListener>();
    if (listener && undisturbed()) listener->OnAnimationEvent(event);
    if (!undisturbed()) return false;
  }
  return true;
}

const AnimatorTransition* Animator::DueTransition() const {
  const AnimationClip& clip = CurClip();
  // The graph's order is the priority: the first transition that is open and due wins.
  for (const AnimatorTransition& transition : m_graph->transitions) {
    if (!IsOpen(transition, m_state, m_flags, m_graph->triggers)) continue;
    if (!transition.exit) return &transition;
    // A loop that has passed the exit waits for the next pass. NextStop makes the time land on it exactly.
    const float exitTime = *transition.exit * clip.length;
    if (clip.loop ? m_time == exitTime : m_time >= exitTime) return &transition;
  }
  return nullptr;
}

float Animator::NextStop() const {
  const AnimationClip& clip = CurClip();
  float stop = m_nextEvent < clip.markers.size() ? clip.markers[m_nextEvent].time : clip.length;
  for (const AnimatorTransition& transition : m_graph->transitions) {
    const float exitTime = transition.exit.value_or(1) * clip.length;
    // Step asks only before the clip's end and after firing due markers, so the result lies after
    // m_time and the loop moves on. With length 2, time 0.4, a marker at 1.5 and an exit of 0.5,
    // it is 1.
    if (exitTime > m_time) stop = std::min(stop, exitTime);
  }
  return stop;
}

void Animator::Enter(const AnimatorTransition& transition) {
  // Leave needs the clip and time that are being left, so it runs before they change.
  m_rig->Leave(CurClip(), m_time, transition.blend);
  // Uses up only the triggers that this transition asked for; other triggers and plain flags stay
  // set.
  m_flags &= ~(transition.when & m_graph->triggers);
  m_state = transition.to;
  m_time = 0;
  m_nextEvent = 0;
}

}  // namespace pebblor
