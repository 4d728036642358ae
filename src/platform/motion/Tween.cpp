/*
 * Runs timed changes of values. A starter such as Move wraps a getter and a setter in a function
 * of the share covered, and adds it to one shared list of states, which StepAll advances. The list
 * owns the states and a Tween holds only a weak pointer, so calls on a handle whose state is gone
 * have no effect. Kill and completion only mark a state as ended, and StepAll removes it after its
 * loop.
 */
#include "platform/motion/Tween.h"

#include <algorithm>
#include <optional>

#include "platform/core/Guarded.h"
#include "platform/core/Node.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {

struct TweenState {
  bool IsRunning() const { return !ended && !lifetime.expired(); }

  void Step() {
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    // The share counts from the end of the delay: at 1 second, with a delay of 0.5 and a duration
    // of 2, it is 0.25.
    if (elapsed < delay) return;
    const float progress = Progress(elapsed - delay, seconds);
    apply(Eased(ease, progress));
    // The setter may have killed the tween or destroyed the node, so this is asked again before
    // completion.
    if (progress < 1 || !IsRunning()) return;
    ended = true;
    // Moved into a local first, so an action that calls OnComplete on its own handle cannot
    // replace the function that is running.
    if (const Action action = std::move(onComplete)) action();
  }

  // Only compared by address, in KillAll. Start fills the first four members by position, so their
  // order must match its arguments.
  const Node* node;
  std::weak_ptr<void> lifetime;
  float seconds;
  // Takes the share of the way, which is exactly 1 at the end.
  std::function<void(float)> apply;
  Action onComplete;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  float elapsed = 0;
  bool unscaled = false;
  bool ended = false;
};

// The tweens, oldest first, so that of two on one value the newer holds.
class Tweens {
 public:
  static std::vector<std::shared_ptr<TweenState>>& All() { return Registry::Get<Tweens>().m_all; }

  static Tween Start(Node& node, float seconds, std::function<void(float)> apply) {
    return Tween(All().emplace_back(std::make_shared<TweenState>(&node, node.Lifetime(), seconds, std::move(apply))));
  }

 private:
  std::vector<std::shared_ptr<TweenState>> m_all;
};

namespace {

enum Axis { kX, kY };

template <class T>
T Between(const T& from, const T& to, float t) {
  // The sum can round to a value just beside the target, so the end is returned as given.
  return t == 1 ? to : from + (to - from) * t;
}

Quat Between(Quat from, Quat to, float t) { return t == 1 ? to : glm::slerp(from, to, t); }

Node& NodeOf(Node& node) { return node; }
Node& NodeOf(Component& component) { return component.GetNode(); }

// `get` and `set` are methods of the target, or functions that take it first.
template <class Target, class Get, class Set, class T>
Tween To(Target& target, Get get, Set set, T to, float seconds) {
  return Tweens::Start(NodeOf(target), seconds, [&target, get, set, to, from = std::optional<T>()](float t) mutable {
    // Read at the first step after the delay, so a tween that waits starts from whatever an
    // earlier one left.
    if (!from) from = std::invoke(get, target);
    std::invoke(set, target, Between(*from, to, t));
  });
}

// One axis of a vector. The others stay free for other code to change.
template <class Target, class Vector>
Tween AxisTo(Target& target, Vector (Target::*get)() const, void (Target::*set)(Vector), Axis axis, float to,
             float seconds) {
  const auto getAxis = [get, axis](const Target& self) { return (self.*get)()[axis]; };
  // Reads the whole vector again at each step, since a copy kept from the start would undo changes
  // to the other axes.
  const auto setAxis = [get, set, axis](Target& self, float value) {
    Vector vector = (self.*get)();
    vector[axis] = value;
    (self.*set)(vector);
  };
  return To(target, getAxis, setAxis, to, seconds);
}

}  // namespace

Tween Tween::Move(Node& node, Vec3 to, float seconds) {
  return To(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Tween::MoveX(Node& node, float x, float seconds) {
  return AxisTo(node, &Node::Position, &Node::SetPosition, kX, x, seconds);
}

Tween Tween::LocalMove(Node& node, Vec3 to, float seconds) {
  return To(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(Node& node, float x, float seconds) {
  return AxisTo(node, &Node::LocalPosition, &Node::SetLocalPosition, kX, x, seconds);
}

Tween Tween::LocalMoveY(Node& node, float y, float seconds) {
  return AxisTo(node, &Node::LocalPosition, &Node::SetLocalPosition, kY, y, seconds);
}

Tween Tween::AnchoredMoveX(RectTransform& rect, float x, float seconds) {
  return AxisTo(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, kX, x, seconds);
}

Tween Tween::Path(Node& node, std::vector<Vec3> points, float seconds, PathType type) {
  auto follow = [&node, type, points = std::move(points), curve = std::optional<Curve>()](float t) mutable {
    if (!curve) {
      points.insert(points.begin(), node.Position());
      curve.emplace(points, type);
    }
    // The Back eases leave the range 0 to 1, but the curve clamps the distance, so the node stops
    // at the ends and does not overshoot.
    node.SetPosition(curve->PointAt(t * curve->Length()));
  };
  return Tweens::Start(node, seconds, std::move(follow));
}

// The target is an orientation and not an amount of turning: from 0, a target of 270 degrees goes
// 90 the other way.
Tween Tween::Rotate(Node& node, Vec3 degrees, float seconds) {
  return To(node, &Node::Rotation, &Node::SetRotation, FromEuler(degrees), seconds);
}

Tween Tween::LocalRotate(Node& node, Vec3 degrees, float seconds) {
  return To(node, &Node::LocalRotation, &Node::SetLocalRotation, FromEuler(degrees), seconds);
}

Tween Tween::Scale(Node& node, Vec3 to, float seconds) {
  const auto set = [](Node& self, Vec3 scale) { self.SetLocalScale(scale); };
  return To(node, &Node::LocalScale, set, to, seconds);
}

Tween Tween::Fade(CanvasGroup& group, float alpha, float seconds) {
  return To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tween::Fill(Image& image, float amount, float seconds) {
  return To(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Tween::CameraSize(Camera& camera, float size, float seconds) {
  return To(camera, &Camera::Size, &Camera::SetSize, size, seconds);
}

// Here the start is fixed when the tween is made, and not read at the first step.
Tween Tween::Value(Node& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Tweens::Start(owner, seconds, [from, to, set = std::move(set)](float t) { set(Between(from, to, t)); });
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = m_state.lock()) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // A negative or NaN delay becomes 0.
  if (const auto state = m_state.lock()) state->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (const auto state = m_state.lock()) state->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (const auto state = m_state.lock()) state->onComplete = std::move(action);
  return *this;
}

bool Tween::IsRunning() const {
  const auto state = m_state.lock();
  return state && state->IsRunning();
}

void Tween::Kill() const {
  if (const auto state = m_state.lock()) state->ended = true;
}

void Tween::KillAll(const Node& node) {
  for (const auto& state : Tweens::All()) {
    if (state->node == &node) state->ended = true;
  }
}

int Tween::LiveCount() { return static_cast<int>(std::ranges::count_if(Tweens::All(), &TweenState::IsRunning)); }

void Tween::StepAll() {
  auto& all = Tweens::All();
  // A step may start tweens and so move the list's storage. The index and the count taken
  // beforehand allow for that, and `state` refers to the object behind the pointer, which stays
  // where it is.
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    TweenState& state = *all[i];
    if (state.IsRunning()) Guarded([&] { state.Step(); });
  }
  // Keeps the order of the rest, so that newer tweens still apply last.
  std::erase_if(all, [](const auto& state) { return !state->IsRunning(); });
}

}  // namespace pebblor
