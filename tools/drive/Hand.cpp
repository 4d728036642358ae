/*
 * Turns gestures into touch and wheel events, and runs frames between them so that the game
 * handles each stage. Reach decides whether a press at a node's screen point would get to it, and
 * Aim, TryTap and ScrollTo rely on that answer. Look and ScrollTo work by feedback: they move a
 * little, let things settle, measure again, and give up when nothing more moves.
 */
#include "drive/Hand.h"

#include "drive/DriveError.h"
#include "drive/GameRun.h"
#include "drive/NodePath.h"
#include "platform/base/Format.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/Picking.h"
#include "platform/ui/ScrollView.h"

namespace pebblor {
namespace {

constexpr int kGestureFrames = 12;

// Lengths for Look are shares of the screen. The scene moves faster than the finger sideways, and slower up and down.
constexpr Vec2 kDragPerOffset{0.6f, 1.4f};
constexpr float kLongestDrag = 0.4f;
constexpr float kCloseEnough = 0.03f;
constexpr int kMostDrags = 20;
constexpr double kCameraSettleTime = 0.7;

constexpr float kNotchesPerTurn = 2;
constexpr int kMostTurns = 30;
constexpr double kListSettleTime = 0.4;

bool IsOnScreen(std::optional<Vec2> point) { return point && Rect{Vec2(0), Screen::Size()}.Contains(*point); }

Vec2 Middle() { return Screen::Size() * 0.5f; }

// A point near the middle where a drag moves the scene and not a control.
Vec2 OpenGround() {
  // The points tried lie on a diagonal, at 0.5, 0.58, 0.42, 0.66 and 0.34 of both width and
  // height. If the interface covers them all, the drag starts from the middle anyway.
  for (const float share : {0.f, 0.08f, -0.08f, 0.16f, -0.16f}) {
    const Vec2 point = Middle() + Screen::Size() * share;
    if (!Picking::InterfaceAt(point)) return point;
  }
  return Middle();
}

}  // namespace

std::optional<Vec2> Hand::Reach(const Node& node) {
  const auto point = Picking::ScreenPointOf(node);
  if (!point || !node.ActiveInScene() || !IsOnScreen(point)) return std::nullopt;
  const Node* receiver = Picking::ReceiverAt(*point);
  // The receiver may be a part inside the node, or a larger control that the node is a part of.
  // Either way the press counts as reaching it.
  return receiver && (receiver->IsWithin(node) || node.IsWithin(*receiver)) ? point : std::nullopt;
}

Vec2 Hand::Aim(std::string_view path) {
  for (const Node* node : NodePath::FindAll(path)) {
    if (const auto point = Reach(*node)) return *point;
  }
  // No match can be reached, so the first one serves to explain why. Get throws its own error when
  // nothing matches at all.
  const Node& node = NodePath::Get(path);
  const auto point = Picking::ScreenPointOf(node);
  if (!point || !IsOnScreen(point)) throw DriveError(node.Path() + " is off screen");
  const Node* cover = Picking::ReceiverAt(*point);
  throw DriveError(node.Path() + (cover ? " is covered by " + cover->Path() : " takes no taps"));
}

bool Hand::TryTap(const Node& node) {
  const auto point = Reach(node);
  if (point) Tap(*point);
  return point.has_value();
}

void Hand::Hold(Vec2 point, double seconds) {
  Input::FeedTouchDown(0, point);
  // This frame runs even when `seconds` is 0, so the press and the release of a tap never fall
  // into the same frame.
  m_run.Frame();
  m_run.Wait(seconds);
  Input::FeedTouchUp(0, point);
  m_run.Frame();
}

void Hand::Drag(Vec2 from, Vec2 to) {
  Input::FeedTouchDown(0, from);
  m_run.Frame();
  for (int frame = 1; frame <= kGestureFrames; ++frame) {
    Input::FeedTouchMove(0, Lerp(from, to, Progress(frame, kGestureFrames)));
    m_run.Frame();
  }
  Input::FeedTouchUp(0, to);
  m_run.Frame();
}

void Hand::Pinch(bool together) {
  const Vec2 near = Screen::Size() * 0.05f;
  const Vec2 far = Screen::Size() * 0.2f;
  const auto feed = [&](void (*event)(int, Vec2), float progress) {
    // `spread` runs from the middle to one finger, so the fingers are twice that apart: moving
    // together, they go from 0.4 of the screen to 0.1.
    const Vec2 spread = together ? Lerp(far, near, progress) : Lerp(near, far, progress);
    event(0, Middle() - spread);
    event(1, Middle() + spread);
    m_run.Frame();
  };
  feed(Input::FeedTouchDown, 0);
  // The fingers then rest for twice as long, which the camera takes as more of the same pinch.
  for (int frame = 1; frame <= 3 * kGestureFrames; ++frame) feed(Input::FeedTouchMove, Progress(frame, kGestureFrames));
  feed(Input::FeedTouchUp, 1);
}

bool Hand::Look(const Node& node) {
  // The way from the node to the middle, in shares of the screen. A node without a screen point
  // gives zero, which ends the loop, and the last line then returns false.
  const auto offset = [&] { return (Middle() - Picking::ScreenPointOf(node).value_or(Middle())) / Screen::Size(); };
  for (int drags = 0; drags < kMostDrags && glm::length(offset()) > kCloseEnough; ++drags) {
    const Vec2 before = offset();
    const Vec2 from = OpenGround();
    // A node 0.3 of the width right of the middle has an offset of -0.3, so the finger goes left
    // by 0.18 of the width. An offset of 0.5 in height would ask for 0.7 and is cut to 0.4.
    Drag(from, from + glm::clamp(before * kDragPerOffset, -kLongestDrag, kLongestDrag) * Screen::Size());
    m_run.Wait(kCameraSettleTime);
    // A drag that shifts the node by less than 0.01 of the screen is taken to mean that the camera
    // goes no further.
    if (glm::distance(before, offset()) < kCloseEnough / 3) break;
  }
  return IsOnScreen(Picking::ScreenPointOf(node));
}

bool Hand::ScrollTo(const Node& node) {
  const ScrollView* list = node.GetComponentInParents<ScrollView>();
  for (int turns = 0; list && turns < kMostTurns && !Reach(node); ++turns) {
    const auto middle = Picking::ScreenPointOf(list->GetNode());
    const auto before = Picking::ScreenPointOf(node);
    if (!middle || !before) break;
    const bool isAhead = list->IsVertical() ? before->y < middle->y : before->x > middle->x;
    Input::FeedWheel(*middle, isAhead ? -kNotchesPerTurn : kNotchesPerTurn);
    m_run.Wait(kListSettleTime);
    // The wheel no longer moves the node, so more turns would not help.
    if (Picking::ScreenPointOf(node) == before) break;
  }
  return Reach(node).has_value();
}

}  // namespace pebblor
