/*
 * Poses a set of nodes from clip tracks and can put them back as they were. Hold binds each
 * channel to a Target once and records its rest value; Show writes sampled values, and Release
 * writes the rest values back. Leave keeps the current pose as the start of a blend, Advance moves
 * that blend on, and Show mixes it in until it is over. Targets, a clip's tracks and inherited
 * rest values are matched by index, so their order must agree.
 */
#include "platform/motion/AnimationRig.h"

#include "platform/base/Log.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {
namespace {

using Property = AnimationChannel::Property;

Vec4 Pack(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec4 Pack(Color c) { return {c.r, c.g, c.b, c.a}; }
Quat AsQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }
Color AsColor(Vec4 v) { return {Clamp01(v.r), Clamp01(v.g), Clamp01(v.b), Clamp01(v.a)}; }

Vec4 Keyed(const AnimationTrack& track, float time, Property property, Vec4 rest) {
  if (track.keys.empty()) return rest;
  const Vec4 value = track.Sample(time);
  if (property == Property::Rotation) return Pack((track.relative ? AsQuat(rest) : kNoRotation) * FromEuler(value));
  if (!track.relative) return value;
  // A relative scale multiplies, while the other properties left here add: with a rest of 2, a key
  // of 3 gives a scale of 6 but a position of 5.
  return property == Property::Scale ? rest * value : rest + value;
}

}  // namespace

bool AnimationRig::Target::Bind(Node& found) {
  node = &found;
  // The cases fall through to gather each component that could hold the value: Alpha looks for a
  // group, a graphic and a mesh, Color for the last two. Read and Write then prefer them in that
  // order.
  switch (property) {
    case Property::Position:
      rect = found.GetComponent<RectTransform>();
      return true;
    case Property::Alpha:
      group = found.GetComponent<CanvasGroup>();
      [[fallthrough]];
    case Property::Color:
      graphic = found.GetComponent<Graphic>();
      [[fallthrough]];
    case Property::Offset:
      mesh = found.GetComponent<MeshRenderer>();
      return group || graphic || mesh;
    case Property::Fill:
      image = found.GetComponent<Image>();
      return image;
    default:
      return true;
  }
}

Vec4 AnimationRig::Target::Read() const {
  switch (property) {
    case Property::Position:
      return rect ? Vec4(rect->AnchoredPosition(), 0, 0) : Vec4(node->LocalPosition(), 0);
    case Property::Rotation:
      return Pack(node->LocalRotation());
    case Property::Scale:
      return Vec4(node->LocalScale(), 0);
    case Property::Active:
      return Vec4(node->ActiveSelf() ? 1 : 0);
    case Property::Alpha:
      if (group) return Vec4(group->Alpha());
      [[fallthrough]];
    case Property::Color:
      return Pack(graphic ? graphic->GetColor() : mesh->CurMaterial().GetColor());
    case Property::Fill:
      return Vec4(image->FillAmount());
    case Property::Offset:
      return Vec4(mesh->CurMaterial().TextureOffset(), 0, 0);
  }
  return Vec4(0);
}

void AnimationRig::Target::Write(Vec4 value) const {
  if (lifetime.expired()) return;
  switch (property) {
    case Property::Position:
      return rect ? rect->SetAnchoredPosition(value) : node->SetLocalPosition(value);
    case Property::Rotation:
      return node->SetLocalRotation(AsQuat(value));
    case Property::Scale:
      return node->SetLocalScale(Vec3(value));
    case Property::Active:
      return node->SetActive(value.x > 0.5f);
    case Property::Alpha:
      if (group) return group->SetAlpha(value.a);
      // Keeps the present colour and replaces only its alpha. A Color channel writes alpha as
      // well, so on a node without a group the later of the two channels sets it.
      value = Vec4(Vec3(Read()), value.a);
      [[fallthrough]];
    case Property::Color:
      return graphic ? graphic->SetColor(AsColor(value)) : mesh->OwnMaterial().SetColor(AsColor(value));
    case Property::Fill:
      return image->SetFillAmount(value.x);
    case Property::Offset:
      return mesh->OwnMaterial().SetTextureOffset(value);
  }
}

Vec4 AnimationRig::Target::Posed(const AnimationTrack& track, float time, float blend) const {
  const Vec4 value = Keyed(track, time, property, rest);
  // Active has no value halfway, so it switches at once when a blend starts.
  if (blend >= 1 || property == Property::Active) return value;
  if (property == Property::Rotation) return Pack(glm::slerp(AsQuat(blendFrom), AsQuat(value), blend));
  return Lerp(blendFrom, value, blend);
}

void AnimationRig::Bind(Node& root, std::span<const AnimationChannel> channels) {
  for (const AnimationChannel& channel : channels) {
    // A target is added even when nothing is found, to keep the indices in step; its lifetime
    // stays empty and so counts as expired.
    Target& target = m_targets.emplace_back(channel.property);
    if (Node* node = root.Find(channel.path); node && target.Bind(*node)) {
      target.lifetime = node->Lifetime();
    } else {
      Log::Error("{}: a track finds nothing to animate at \"{}\"", root.Path(), channel.path);
    }
  }
}

void AnimationRig::Hold(Node& root, std::span<const AnimationChannel> channels) {
  if (std::exchange(m_holding, true)) return;
  if (m_targets.empty()) Bind(root, channels);
  for (std::size_t i = 0; i < m_targets.size(); ++i) {
    Target& target = m_targets[i];
    if (!target.lifetime.expired()) target.rest = m_inheritedRest.empty() ? target.Read() : m_inheritedRest[i];
  }
  // A copy's nodes may be in mid-motion, so its first Show must write every target, also those
  // without keys.
  m_settling = !std::exchange(m_inheritedRest, {}).empty();
  m_blendLength = 0;
  m_shownTime = -1;
}

void AnimationRig::TakeRestOf(const AnimationRig& original) {
  // Hold empties this list, so a playing original passes on just its targets' rests; one that has
  // not played yet passes on what it inherited itself.
  m_inheritedRest = original.m_inheritedRest;
  if (!original.m_holding) return;
  for (const Target& target : original.m_targets) m_inheritedRest.push_back(target.rest);
}

void AnimationRig::Release() {
  // The flag falls before the writes, which ends the loop in Show if activating a node there leads
  // back here.
  if (!std::exchange(m_holding, false)) return;
  for (const Target& target : m_targets) target.Write(target.rest);
}

void AnimationRig::Leave(const AnimationClip& clip, float time, float blendSeconds) {
  const float blend = Progress(m_blendTime, m_blendLength);
  // Starts from the blended pose, so a blend that is cut short goes on without a jump: halfway
  // from 0 to 10, the next one starts at 5.
  for (std::size_t i = 0; i < m_targets.size(); ++i) {
    m_targets[i].blendFrom = m_targets[i].Posed(clip.tracks[i], time, blend);
  }
  m_blendTime = 0;
  m_blendLength = blendSeconds;
  m_settling = true;
}

void AnimationRig::Advance(float seconds) {
  if (m_settling) m_blendTime += seconds;
}

void AnimationRig::Show(const AnimationClip& clip, float time) {
  // Leave sets m_settling, so a new clip is shown even at the same time as the last.
  if (std::exchange(m_shownTime, time) == time && !m_settling) return;
  const float blend = Progress(m_blendTime, m_blendLength);
  // Showing or hiding a node runs game code, which may reset the animator.
  for (std::size_t i = 0; i < m_targets.size() && m_holding; ++i) {
    // Once the blend is over, a channel without keys is no longer written, which leaves its
    // property to other code.
    if (m_settling || !clip.tracks[i].keys.empty()) m_targets[i].Write(m_targets[i].Posed(clip.tracks[i], time, blend));
  }
  m_settling = blend < 1;
}

}  // namespace pebblor
