#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/motion/AnimatorGraph.h"

namespace pebblor {

class CanvasGroup;
class Graphic;
class Image;
class MeshRenderer;
class RectTransform;

// The nodes that one animator moves: it poses them from a clip, and remembers how they were at rest.
class AnimationRig {
 public:
  // Finds the nodes, and takes their values as the rest pose unless it holds one. What is missing is logged once.
  void Hold(Node& root, std::span<const AnimationChannel> channels);
  // For a copy of nodes that were in motion.
  void TakeRestOf(const AnimationRig& original);
  // Puts the nodes at rest and lets go of them.
  void Release();

  // Starts a blend from that moment of the clip to whatever is shown next.
  void Leave(const AnimationClip& clip, float time, float blendSeconds);
  void Advance(float seconds);
  // Costs nothing when the pose is the one that it showed last.
  void Show(const AnimationClip& clip, float time);

 private:
  // Rotations are held as quaternions.
  struct Target {
    bool Bind(Node& found);
    Vec4 Read() const;
    void Write(Vec4 value) const;
    Vec4 Posed(const AnimationTrack& track, float time, float blend) const;

    AnimationChannel::Property property;
    Node* node = nullptr;
    // Expired too when the node or its component is missing.
    std::weak_ptr<void> lifetime;
    // The one that has the property, unless the node itself does.
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Image* image = nullptr;
    MeshRenderer* mesh = nullptr;
    Vec4 rest{0};
    Vec4 blendFrom{0};
  };

  void Bind(Node& root, std::span<const AnimationChannel> channels);

  std::vector<Target> m_targets;
  // Empty unless it is a copy that has not played yet.
  std::vector<Vec4> m_inheritedRest;
  float m_shownTime = -1;
  float m_blendTime = 0;
  float m_blendLength = 0;
  // Until a blend is over, the channels that the clip leaves alone are on their way to rest.
  bool m_settling = false;
  bool m_holding = false;
};

}  // namespace pebblor
