#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Ease.h"

// What a template says of an animator, shared by all its copies.
namespace pebblor {

// One value of one node that some clip animates.
struct AnimationChannel {
  enum class Property { Position, Rotation, Scale, Active, Alpha, Color, Fill, Offset };

  bool operator==(const AnimationChannel&) const = default;

  std::string path;
  Property property;
};

struct AnimationTrack {
  struct Key {
    float time;
    Vec4 value;
    // Of the way to this key.
    Ease ease;
  };

  // Before the first key and after the last, the value is theirs.
  Vec4 Sample(float time) const;

  // In order of time; empty where the clip leaves the channel at rest.
  std::vector<Key> keys;
  // The keys are changes to the value at rest.
  bool relative = false;
  // The value jumps at each key.
  bool stepped = false;
};

struct AnimationClip {
  struct Marker {
    float time;
    AnimationEvent event;
  };

  std::string name;
  float length = 0;
  bool loop = false;
  // By channel.
  std::vector<AnimationTrack> tracks;
  // In order of time.
  std::vector<Marker> markers;
};

struct AnimatorTransition {
  // Nothing stands for any state.
  std::optional<std::size_t> from;
  std::size_t to = 0;
  // Masks of the flags that must be set, and clear.
  std::uint32_t when = 0;
  std::uint32_t unless = 0;
  // The share of the clip at which it may be taken; nothing for at once.
  std::optional<float> exit;
  float blend = 0;
};

// Each clip is a state.
struct AnimatorGraph {
  // Throws ContentError.
  explicit AnimatorGraph(const Props& props);

  // 0 for an unknown name.
  std::uint32_t FlagMask(std::string_view name) const;
  const AnimationClip* FindClip(std::string_view name) const;

  std::vector<AnimationChannel> channels;
  // Never empty.
  std::vector<AnimationClip> clips;
  // The first that is due is taken.
  std::vector<AnimatorTransition> transitions;
  std::vector<std::string> flags;
  std::uint32_t triggers = 0;
  std::size_t start = 0;
};

}  // namespace pebblor
