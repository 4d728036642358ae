#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace pebblor {

class AnimationRig;
struct AnimationClip;
struct AnimatorGraph;
struct AnimatorTransition;

// A marked moment of a clip. Its argument is there both as text and, where it is one, as a whole number.
struct AnimationEvent {
  std::string text;
  int number = 0;
};

// The first component that also derives from this hears the events of the animator on its node.
class AnimationListener {
 public:
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

 protected:
  ~AnimationListener() = default;
};

// Plays clips on its node and those below, as a small state machine; docs/content.md gives the format.
//
// Every event fires once a pass, in order, however long the frame. A listener may reset, disable, hide or destroy the
// animator, which drops the rest of that frame. Disabling pauses it; hiding its node resets all but the flags.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // A name that no transition uses is ignored. A trigger stays set until a transition takes it.
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name) { SetBool(name, true); }

  float Speed() const { return m_speed; }
  // Below 0 counts as 0.
  void SetSpeed(float speed) { m_speed = speed; }

  // Back to the start of the first state, with flags and triggers cleared, and all that it animates as it was before
  // it first played. The speed stays.
  void Reset();

  // In seconds at speed 1; 0 when there is no such clip.
  float ClipLength(std::string_view name) const;
  // The name of the present state.
  std::string_view State() const;

  // The engine's step.
  static void StepAll();

 private:
  void Load(const Props& props) override;
  void CopyState(const Component& original) override;
  void OnEnable() override;
  void OnDisable() override;

  void Rewind();
  void Step(float seconds);
  // False when the listener took the animator over.
  bool FireDueEvents();
  const AnimatorTransition* DueTransition() const;
  float NextStop() const;
  void Enter(const AnimatorTransition& transition);
  const AnimationClip& CurClip() const;

  std::shared_ptr<const AnimatorGraph> m_graph;
  std::unique_ptr<AnimationRig> m_rig;
  // One bit for each flag and trigger of the graph.
  std::uint32_t m_flags = 0;
  std::size_t m_state = 0;
  std::size_t m_nextEvent = 0;
  unsigned m_rewinds = 0;
  float m_time = 0;
  float m_phase = 0;
  float m_speed = 1;
};

}  // namespace pebblor
