/*
 * Turns fed input events into one consistent picture for each frame. The Feed functions only
 * append to a queue; BeginFrame then drops the touches that are over, applies queued events in
 * order until one must wait, and last tells the router what became of the pointer. The query
 * functions read the same State, so what they say of touches and keys changes only in BeginFrame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Registry.h"
#include "platform/core/Screen.h"
#include "platform/input/Picking.h"
#include "platform/input/PointerRouter.h"

namespace pebblor::Input {
namespace {

// The share of the screen's width that a finger must move before it is followed.
constexpr float kSlop = 0.01f;

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// Which fields count depends on the kind: id for Down, Move and Up, notches for Wheel, key for
// Key, and position for all but Key and Cancel.
struct Event {
  enum class Kind { Down, Move, Up, Wheel, Key, Cancel };

  Kind kind;
  int id = 0;
  Vec2 position{0};
  float notches = 0;
  char key = 0;
};

struct State {
  void BeginFrame();
  bool MustWait(const Event& event);
  void Apply(const Event& event);
  void Begin(int id, Vec2 position);
  void Move(Touch& touch, Vec2 position);
  void Route();
  Touch* Find(int id);
  // Looks the touch up by id on each call, because adding or erasing touches can move them in the
  // vector and leave a stored pointer dangling.
  Touch* Pointer() { return pointerId ? Find(*pointerId) : nullptr; }

  std::deque<Event> queue;
  std::vector<Touch> touches;
  // The ids of the fingers that have not yet left the place where they went down.
  std::vector<int> resting;
  std::optional<int> pointerId;
  Vec2 pointerPosition{0};
  std::string keys;
  PointerRouter router;
};

State& Current() { return Registry::Get<State>(); }

void State::BeginFrame() {
  keys.clear();
  std::erase_if(touches, IsOver);
  // When the pointer's finger is gone, another finger that is still down does not take its place.
  if (!Pointer()) pointerId.reset();
  for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
  // The queue stays strictly in order, so one waiting event holds back all behind it. A Down and
  // Up fed together take two frames: the first applies Down and stops at Up, as the touch has just
  // begun; the next makes it Stationary and applies Up.
  for (; !queue.empty() && !MustWait(queue.front()); queue.pop_front()) Apply(queue.front());
  Route();
}

// The frame in which a touch begins or ends shows nothing else of that touch, and none begins as another ends.
bool State::MustWait(const Event& event) {
  if (event.kind == Event::Kind::Down) return std::ranges::any_of(touches, IsOver);
  if (event.kind != Event::Kind::Move && event.kind != Event::Kind::Up) return false;
  const Touch* touch = Find(event.id);
  return touch && (touch->phase == TouchPhase::Began || IsOver(*touch));
}

void State::Apply(const Event& event) {
  Touch* touch = Find(event.id);
  switch (event.kind) {
    case Event::Kind::Down:
      if (!touch) Begin(event.id, event.position);
      break;
    case Event::Kind::Move:
    case Event::Kind::Up:
      if (touch) Move(*touch, event.position);
      if (touch && event.kind == Event::Kind::Up) touch->phase = TouchPhase::Ended;
      break;
    case Event::Kind::Wheel:
      PointerRouter::Wheel(event.position, event.notches);
      break;
    case Event::Kind::Key:
      keys += event.key;
      break;
    case Event::Kind::Cancel:
      for (Touch& each : touches) each.phase = TouchPhase::Canceled;
      break;
  }
}

void State::Begin(int id, Vec2 position) {
  // Only a finger that goes down alone becomes the pointer. Clearing the list drops ids left by
  // fingers that were lifted without moving.
  if (touches.empty()) {
    pointerId = id;
    resting.clear();
  }
  touches.push_back({id, position, TouchPhase::Began});
  resting.push_back(id);
}

void State::Move(Touch& touch, Vec2 position) {
  const bool rests = std::ranges::find(resting, touch.id) != resting.end();
  // A resting touch keeps its first position, so the distance is measured from where it went down:
  // on a screen 1000 wide, a move of 8 is ignored and one of 12 is taken whole. After that, only
  // an unchanged position is ignored.
  if (glm::distance(position, touch.position) <= (rests ? kSlop * Screen::Size().x : 0)) return;
  std::erase(resting, touch.id);
  touch.position = position;
  touch.phase = TouchPhase::Moved;
}

void State::Route() {
  const Touch* pointer = Pointer();
  if (!pointer) return;
  pointerPosition = pointer->position;
  // A second finger makes it a pinch, which presses nothing.
  if (touches.size() > 1 || pointer->phase == TouchPhase::Canceled) {
    // After this the router holds no target, so the finger that remains of a pinch can move and
    // lift without a click or tap.
    router.Cancel();
  } else if (pointer->phase == TouchPhase::Began) {
    router.Press(pointerPosition);
  } else if (pointer->phase == TouchPhase::Moved) {
    router.Move(pointerPosition);
  } else if (pointer->phase == TouchPhase::Ended) {
    router.Release(pointerPosition);
  }
}

Touch* State::Find(int id) {
  const auto found = std::ranges::find(touches, id, &Touch::id);
  return found == touches.end() ? nullptr : &*found;
}

void Feed(const Event& event) { Current().queue.push_back(event); }

}  // namespace

std::span<const Touch> Touches() { return Current().touches; }

Vec2 PointerPosition() { return Current().pointerPosition; }

bool PointerPressed() {
  const Touch* pointer = Current().Pointer();
  return pointer && pointer->phase == TouchPhase::Began;
}

bool PointerHeld() {
  const Touch* pointer = Current().Pointer();
  return pointer && !IsOver(*pointer);
}

bool PointerReleased() {
  const Touch* pointer = Current().Pointer();
  return pointer && IsOver(*pointer);
}

bool IsPointerOverInterface() { return Picking::InterfaceAt(PointerPosition()) != nullptr; }

bool KeyPressed(char key) { return Current().keys.find(key) != std::string::npos; }

void FeedTouchDown(int id, Vec2 position) { Feed({.kind = Event::Kind::Down, .id = id, .position = position}); }

void FeedTouchMove(int id, Vec2 position) { Feed({.kind = Event::Kind::Move, .id = id, .position = position}); }

void FeedTouchUp(int id, Vec2 position) { Feed({.kind = Event::Kind::Up, .id = id, .position = position}); }

void FeedWheel(Vec2 position, float notches) {
  Feed({.kind = Event::Kind::Wheel, .position = position, .notches = notches});
}

void FeedKey(char key) { Feed({.kind = Event::Kind::Key, .key = key}); }

void CancelTouches() {
  // Events still queued are dropped, keys and wheel turns included; the touches themselves become
  // Canceled in the next BeginFrame.
  Current().queue.clear();
  Feed({.kind = Event::Kind::Cancel});
}

void BeginFrame() { Current().BeginFrame(); }

}  // namespace pebblor::Input
