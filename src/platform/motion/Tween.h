#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Signal.h"
#include "platform/motion/Curve.h"
#include "platform/motion/Ease.h"

namespace pebblor {

class Camera;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
struct TweenState;

// Refers to a change that runs by itself over some seconds:
//
//   m_tweener = Tween::Move(node, target, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Arrive(); });
//
// A tween starts from the value that it finds at its first step, and eases out quadratically unless told otherwise. A
// duration of 0 or less completes on the next step. It runs on while its node is hidden, and ends without completing
// when the node is destroyed. The handle is safe to use after the end, and dropping it leaves the tween running.
class Tween {
 public:
  Tween() = default;

  static Tween Move(Node& node, Vec3 to, float seconds);
  static Tween MoveX(Node& node, float x, float seconds);
  static Tween LocalMove(Node& node, Vec3 to, float seconds);
  static Tween LocalMoveX(Node& node, float x, float seconds);
  static Tween LocalMoveY(Node& node, float y, float seconds);
  static Tween AnchoredMoveX(RectTransform& rect, float x, float seconds);

  // From where the node is, through the points, at even speed. The first point may be the node's own position.
  static Tween Path(Node& node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);

  // To Euler angles, the short way round.
  static Tween Rotate(Node& node, Vec3 degrees, float seconds);
  static Tween LocalRotate(Node& node, Vec3 degrees, float seconds);
  static Tween Scale(Node& node, Vec3 to, float seconds);
  static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }

  static Tween Fade(CanvasGroup& group, float alpha, float seconds);
  static Tween Fill(Image& image, float amount, float seconds);
  static Tween CameraSize(Camera& camera, float size, float seconds);
  // Any number. It ends with `owner`.
  static Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> set);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // Runs on unscaled time.
  Tween SetUnscaled() const;
  // The tween has already ended when `action` runs.
  Tween OnComplete(Action action) const;

  bool IsRunning() const;
  // Leaves the value where it is, and does not complete.
  void Kill() const;
  // Every tween of that node.
  static void KillAll(const Node& node);
  static int LiveCount();

  // The engine's step. A tween made during it waits for the next.
  static void StepAll();

 private:
  friend class Tweens;

  explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

  std::weak_ptr<TweenState> m_state;
};

}  // namespace pebblor
