/*
 * Builds an animator's clips, channels, flags and transitions from a property table, and samples
 * tracks by time. The clips are read first, and each adds the channels it animates to one shared
 * list, so a track's index in a clip is its channel's index in the graph. Transitions come last,
 * because reading them turns clip names into indexes and flag names into bits. Bad content throws
 * ContentError, with the clip's name in front when it arises inside a clip.
 */
#include "platform/motion/AnimatorGraph.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/base/Format.h"
#include "platform/base/Names.h"

namespace pebblor {
namespace {

using Property = AnimationChannel::Property;

struct TrackKind {
  std::string_view name;
  Property property;
  bool relative = false;
};

constexpr std::array<TrackKind, 11> kTrackKinds{{
    {"pos", Property::Position},
    {"move", Property::Position, true},
    {"rot", Property::Rotation},
    {"turn", Property::Rotation, true},
    {"scale", Property::Scale},
    {"grow", Property::Scale, true},
    {"active", Property::Active},
    {"alpha", Property::Alpha},
    {"color", Property::Color},
    {"fill", Property::Fill},
    {"offset", Property::Offset},
}};

const Props& ItemAt(const Props& table, std::size_t index) {
  if (index >= table.Items().size()) throw ContentError(Format("a list lacks its item {0}", index + 1));
  return table.Items()[index];
}

template <class T>
std::size_t IndexOrAdd(std::vector<T>& list, const T& item) {
  const std::size_t index = std::ranges::find(list, item) - list.begin();
  if (index == list.size()) list.push_back(item);
  return index;
}

Ease ReadEase(const Props& name, Ease fallback) {
  if (name.IsNil()) return fallback;
  const auto ease = ParseEnum<Ease>(name.As<std::string>());
  if (!ease) throw ContentError("unknown ease '" + name.As<std::string>() + "'");
  return *ease;
}

Vec4 ReadValue(const Props& value, Property property) {
  if (property == Property::Active) return Vec4(value.As<bool>() ? 1 : 0);
  if (property == Property::Alpha || property == Property::Fill) return Vec4(value.As<float>());
  if (property == Property::Color) {
    const auto color = value.As<Color>();
    return {color.r, color.g, color.b, color.a};
  }
  // A table of two items is read as a Vec2 and everything else as a Vec3. The missing z is 1 for a
  // scale, where 0 would flatten, and 0 for the rest: a scale of {2, 3} gives (2, 3, 1, 0).
  if (!value.IsTable() || value.Items().size() != 2) return Vec4(value.As<Vec3>(), 0);
  return Vec4(value.As<Vec2>(), property == Property::Scale ? 1 : 0, 0);
}

AnimationTrack ReadTrack(const Props& keys, const TrackKind& kind, Ease ease) {
  AnimationTrack track{.relative = kind.relative, .stepped = kind.property == Property::Active};
  for (const Props& key : keys.Items()) {
    track.keys.push_back({ItemAt(key, 0).As<float>(), ReadValue(ItemAt(key, 1), kind.property),
                          ReadEase(key.Items().size() > 2 ? key.Items()[2] : Props(), ease)});
  }
  // Keys at equal times pass and make a jump, since Sample goes on from the last of them. A track
  // without keys must not get through: ReadTracks takes the last key, and Sample needs at least
  // one.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time)) {
    throw ContentError(Format("{0} needs keys in order of time", kind.name));
  }
  return track;
}

// The tracks of one node.
void ReadTracks(const Props& props, Ease ease, AnimationClip& clip, std::vector<AnimationChannel>& channels) {
  const std::string path = props.Items().empty() ? "" : props.Items()[0].As<std::string>();
  for (const auto& [name, keys] : props.Fields()) {
    const auto kind = std::ranges::find(kTrackKinds, name, &TrackKind::name);
    if (kind == kTrackKinds.end()) throw ContentError("unknown track '" + name + "'");
    if (kind->property == Property::Active && path.empty()) throw ContentError("it cannot hide its own node");
    const std::size_t channel = IndexOrAdd(channels, {path, kind->property});
    clip.tracks.resize(channels.size());
    // ReadTrack never returns a track without keys, so keys here mean an earlier entry for the
    // same channel, such as "move" after "pos", or the same path listed twice.
    if (!clip.tracks[channel].keys.empty()) throw ContentError(Format("{0} of '{1}' is set twice", name, path));
    clip.tracks[channel] = ReadTrack(keys, *kind, ease);
    clip.length = std::max(clip.length, clip.tracks[channel].keys.back().time);
  }
}

AnimationClip::Marker ReadMarker(const Props& props) {
  AnimationClip::Marker marker{std::max(ItemAt(props, 0).As<float>(), 0.f)};
  if (props.Items().size() < 2) return marker;
  const Props& argument = props.Items()[1];
  marker.event.text = argument.IsNumber() ? FormatNumber(argument.As<int>()) : argument.As<std::string>();
  marker.event.number = ParseInt(marker.event.text).value_or(0);
  return marker;
}

AnimationClip ReadClip(const std::string& name, const Props& props, std::vector<AnimationChannel>& channels) try {
  constexpr float kShortestLoop = 0.001f;
  props.Expect({"length", "loop", "ease", "events"});
  AnimationClip clip{name};
  for (const Props& item : props.Items()) ReadTracks(item, ReadEase(props["ease"], Ease::Linear), clip, channels);
  for (const Props& item : props["events"].Items()) clip.markers.push_back(ReadMarker(item));
  // Stable, so events at the same time keep the order in which they are written.
  std::ranges::stable_sort(clip.markers, {}, &AnimationClip::Marker::time);
  const float lastEvent = clip.markers.empty() ? 0 : clip.markers.back().time;
  // Without a length of its own, a clip lasts until its last key or event, whichever is later:
  // keys to 1.2 and an event at 1.5 give 1.5. A given length may cut off keys, but not events.
  clip.length = props.Get("length", std::max(clip.length, lastEvent));
  // Negated so that a NaN length is refused as well.
  if (!(clip.length >= lastEvent)) throw ContentError("it ends before its last event");
  clip.loop = props.Get("loop", false) && clip.length >= kShortestLoop;
  return clip;
} catch (const ContentError& error) {
  throw ContentError(name + ": " + error.what());
}

std::size_t StateIndex(const AnimatorGraph& graph, const std::string& name) {
  const AnimationClip* clip = graph.FindClip(name);
  if (!clip) throw ContentError("there is no clip '" + name + "'");
  return clip - graph.clips.data();
}

// `names` is one name or a list of them.
std::uint32_t ReadFlags(const Props& names, std::vector<std::string>& flags) {
  if (names.IsNil()) return 0;
  std::uint32_t mask = 0;
  for (const Props& name : names.IsTable() ? names.Items() : std::span(&names, 1)) {
    const std::size_t bit = IndexOrAdd(flags, name.As<std::string>());
    // Checked before the shift, which is undefined from 32 on.
    if (bit >= std::numeric_limits<std::uint32_t>::digits) throw ContentError("too many flags");
    mask |= 1u << bit;
  }
  return mask;
}

AnimatorTransition ReadTransition(const Props& props, AnimatorGraph& graph) {
  props.Expect({"when", "unless", "trigger", "exit", "blend"});
  AnimatorTransition transition;
  if (const auto from = ItemAt(props, 0).As<std::string>(); from != "*") transition.from = StateIndex(graph, from);
  transition.to = StateIndex(graph, ItemAt(props, 1).As<std::string>());
  const std::uint32_t triggers = ReadFlags(props["trigger"], graph.flags);
  graph.triggers |= triggers;
  // A trigger is also a flag that must be set, so its bits go into both masks.
  transition.when = triggers | ReadFlags(props["when"], graph.flags);
  transition.unless = ReadFlags(props["unless"], graph.flags);
  // A transition without conditions would otherwise be due at once, so it waits for the end of the
  // clip. One with flags and no exit leaves this empty.
  if (props.Has("exit") || !(transition.when | transition.unless)) transition.exit = Clamp01(props.Get("exit", 1.f));
  transition.blend = props.Get("blend", 0.f);
  return transition;
}

}  // namespace

Vec4 AnimationTrack::Sample(float time) const {
  // Finds the first key later than the time, so the divisor below is never 0. With keys at 1 and 3
  // of values 10 and 20, a linear ease and time 2.5, the share is 0.75 and the value 17.5.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end() || stepped) return last.value;
  return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

AnimatorGraph::AnimatorGraph(const Props& props) {
  if (props.Has("clip")) clips.push_back(ReadClip("clip", props["clip"], channels));
  for (const auto& [name, clip] : props["clips"].Fields()) clips.push_back(ReadClip(name, clip, channels));
  if (clips.empty()) clips.emplace_back();
  // A clip read early knows only the channels found so far. Padding with empty tracks makes each
  // channel index valid in each clip.
  for (AnimationClip& clip : clips) clip.tracks.resize(channels.size());
  // With several clips, the start must be given or one of them must be called Idle. A lone clip is
  // index 0 whatever its name.
  if (clips.size() > 1) start = StateIndex(*this, props.Get("start", "Idle"));
  for (const Props& item : props["transitions"].Items()) transitions.push_back(ReadTransition(item, *this));
}

std::uint32_t AnimatorGraph::FlagMask(std::string_view name) const {
  const auto found = std::ranges::find(flags, name);
  return found == flags.end() ? 0 : 1u << (found - flags.begin());
}

const AnimationClip* AnimatorGraph::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace pebblor
