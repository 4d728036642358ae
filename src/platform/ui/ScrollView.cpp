/*
 * Moves a child along one axis behind a window. Drag and wheel calls only record what is wanted;
 * Step, run through StepAll for each enabled view, moves the content and signals the change. The
 * offset is read from the content's position, so code may move that directly: Step notices the
 * difference from m_offset, stops any glide and keeps the content within its ends.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ActiveSet.h"
#include "platform/core/Guarded.h"
#include "platform/core/Node.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {
namespace {

// Rates of exponential decay, per second.
constexpr float kGlideFriction = 2.5f;
constexpr float kOvershootFriction = 28;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 18;
constexpr float kVelocitySmoothing = 25;

// Canvas units, and canvas units a second.
constexpr float kWheelNotch = 120;
constexpr float kMaxStretch = 240;
constexpr float kRestDistance = 0.1f;
constexpr float kRestSpeed = 8;
constexpr float kCatchSpeed = 200;
constexpr float kMaxSpeed = 6000;

ActiveSet<ScrollView>& Views() { return Registry::Get<ActiveSet<ScrollView>>(); }

// The share left after `seconds`. Shares multiply, so two half steps leave as much as one whole
// step.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// How far the content follows a pull beyond its end: half at first, then less and less.
float Stretch(float pull) { return kMaxStretch * pull / (std::abs(pull) + 2 * kMaxStretch); }

}  // namespace

RectTransform& ScrollView::Content() const {
  // Looked up once and then kept, so the child has to stay the same for the life of the view.
  if (!m_content) {
    const Node& node = GetNode();
    if (node.ChildCount() == 0) throw ContentError(node.Path() + " has nothing to scroll");
    m_content = &node.Get<RectTransform>(m_contentName.empty() ? node.Child(0).Name() : m_contentName);
  }
  return *m_content;
}

Vec2 ScrollView::PlaceOf(const Node& node) const {
  Vec2 place(0);
  // Adds up local positions only; scale and rotation on the way do not count.
  for (const Node* step = &node; step && step != &GetNode(); step = step->Parent()) {
    place += Vec2(step->LocalPosition());
  }
  return place;
}

void ScrollView::ScrollToStart() {
  if (m_view) SetOffset(0);
}

void ScrollView::ScrollTo(const RectTransform& item, float margin) {
  if (!m_view) return;
  const Vec2 place = PlaceOf(item.GetNode());
  const Rect view = m_view->LocalRect();
  const Rect rect = item.LocalRect();
  // How far the item's leading edge is past the view's. With the view's top at 150 and the item's
  // at -50, it is 200, and a margin of 20 adds 180 to the offset.
  const float distance = IsVertical() ? view.max.y - place.y - rect.max.y : place.x + rect.min.x - view.min.x;
  SetOffset(std::clamp(Offset() + distance - margin, 0.f, Range()));
}

void ScrollView::Load(const Props& props) {
  props.Expect({"content", "horizontal"});
  m_contentName = props.Get("content", "");
  m_axis = props.Get("horizontal", false) ? 0 : 1;
}

void ScrollView::OnCreate() {
  m_view = &GetNode().AddMissingComponent<RectTransform>();
  GetNode().AddMissingComponent<RectMask>();
}

void ScrollView::OnEnable() {
  // Finds the content now, so that a view without one throws here and not in a later step.
  Content();
  Views().Add(*this);
}

void ScrollView::OnDisable() {
  Views().Remove(*this);
  m_dragging = false;
  Catch();
}

bool ScrollView::StepAll() {
  bool changed = false;
  // Uses |= rather than ||, so that every view is stepped even after one has changed.
  Views().ForEach([&changed](ScrollView& view) { changed |= view.Step(Time::UnscaledDelta()); });
  return changed;
}

void ScrollView::BeginDrag(Vec2 point) {
  m_dragging = true;
  m_dragOffset = Offset();
  // A vertical press at 10 with offset 50 gives a base of 40; with the pointer at 30 the offset is
  // 70. Direction() turns the sign for horizontal views, where a pull to the left raises the
  // offset.
  m_dragBase = m_dragOffset - point[m_axis] * Direction();
}

void ScrollView::Drag(Vec2 point) { m_dragOffset = m_dragBase + point[m_axis] * Direction(); }

void ScrollView::Wheel(float notches) {
  m_velocity = 0;
  // Adds to what is still left, so quick notches build up. Positive notches go towards the start.
  m_wheelLeft -= notches * kWheelNotch;
}

bool ScrollView::Catch() {
  m_wheelLeft = 0;
  return std::abs(std::exchange(m_velocity, 0.f)) > kCatchSpeed;
}

bool ScrollView::Step(float seconds) {
  const Vec2 lengths{m_view->Size()[m_axis], Content().Size()[m_axis]};
  const bool resized = std::exchange(m_lengths, lengths) != lengths;
  // Compared before this step moves anything; later the difference could be its own.
  const bool movedByCode = Offset() != m_offset;
  if (movedByCode) Catch();

  float offset = Offset();
  if (m_dragging) {
    offset = Followed(seconds);
  } else if (movedByCode || resized) {
    // After a move by code or a new size the content goes within its ends at once, without the
    // spring.
    offset = std::clamp(offset, 0.f, Range());
  } else {
    offset = Glided(offset, seconds);
  }
  SetOffset(offset);

  // Stores the offset actually reached, since SetOffset skips tiny changes; the one asked for
  // could look like a move by code in the next step. It is stored before the signal, so a
  // listener's own move is noticed then.
  const bool moved = std::exchange(m_offset, Offset()) != Offset();
  if (!moved && !resized && !movedByCode) return false;
  Guarded([this] { onValueChanged(); });
  return true;
}

float ScrollView::Followed(float seconds) {
  const float within = std::clamp(m_dragOffset, 0.f, Range());
  // With a range of 300 and a pull to 420, the 120 beyond become 240 * 120 / 600 = 48, so the
  // offset is 348.
  const float offset = within + Stretch(m_dragOffset - within);
  if (seconds > 0) {
    const float speed = std::clamp((offset - m_offset) / seconds, -kMaxSpeed, kMaxSpeed);
    // In a step of 1/60 s the old velocity keeps a weight of 0.66. A pointer held still lets it
    // fade, so letting go after a pause does not flick the list.
    m_velocity = Lerp(speed, m_velocity, Decay(kVelocitySmoothing, seconds));
  }
  return offset;
}

float ScrollView::Glided(float offset, float seconds) {
  if (std::abs(m_wheelLeft) > kRestDistance) {
    const float left = m_wheelLeft * Decay(kWheelRate, seconds);
    // Moves by what the decay takes off the remainder: of 120, a step of 1/60 s leaves 89 and
    // moves 31. The clamp keeps the wheel from stretching the ends.
    return std::clamp(offset + std::exchange(m_wheelLeft, left) - left, 0.f, Range());
  }
  offset += m_velocity * seconds;
  const float within = std::clamp(offset, 0.f, Range());
  m_velocity *= Decay(offset == within ? kGlideFriction : kOvershootFriction, seconds);
  if (std::abs(m_velocity) < kRestSpeed) m_velocity = 0;
  // Only the part beyond an end shrinks, and the last bit is dropped so that the content comes to
  // rest exactly on the end.
  const float beyond = std::clamp((offset - within) * Decay(kSpringRate, seconds), -kMaxStretch, kMaxStretch);
  return std::abs(beyond) < kRestDistance ? within : within + beyond;
}

float ScrollView::Offset() const {
  const Vec2 position = Content().GetNode().LocalPosition();
  const Rect content = Content().LocalRect();
  const Rect view = m_view->LocalRect();
  // Measured between edges, so it holds for any pivot or anchors. It grows as the content moves
  // up, or left in a horizontal view.
  return IsVertical() ? position.y + content.max.y - view.max.y : view.min.x - position.x - content.min.x;
}

void ScrollView::SetOffset(float offset) {
  constexpr float kRounding = 0.01f;
  const float change = offset - Offset();
  // Keeps rounding errors from moving a list at rest.
  if (std::abs(change) < kRounding) return;
  Node& node = Content().GetNode();
  Vec3 position = node.LocalPosition();
  position[m_axis] += change * Direction();
  node.SetLocalPosition(position);
}

// Content shorter than the view gives 0, which pins it to the start and keeps the bounds of each
// clamp in order.
float ScrollView::Range() const { return std::max(0.f, Content().Size()[m_axis] - m_view->Size()[m_axis]); }

}  // namespace pebblor
