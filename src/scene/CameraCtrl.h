#pragma once

#include <memory>

#include "framework/SingletonComponent.h"
#include "framework/bus/Send.h"
#include "platform/core/Watched.h"
#include "platform/motion/Tween.h"

namespace pebblor {

class Camera;

// Pans and zooms the scene's camera, on whose node it sits, and turns taps on scene objects into actions.
class CameraCtrl : public SingletonComponent<CameraCtrl> {
 public:
  // Sizes are half the height of the view.
  static constexpr float CAMERA_MIN_ORTHSIZE = 2;
  static constexpr float CAMERA_MAX_ORTHSIZE = 4;

  void Init();

  float Size() const;
  // Glides until `pos` is in the middle of the view, then runs `action`. Drags are ignored on the way.
  // A change of world ends the move, and drops `action`.
  void SetCameraLookPos(Vec3 pos, Action action = nullptr);
  // Zooms, and follows `target` until the next tap that counts or change of world. Null stops following.
  void LookAtTarget(const Node* target, float cameraSize);
  // What it follows, or null.
  const Node* Target() const { return m_targetTr.Get(); }
  // Zooms out and puts `pos` in the part of the view that an upgrade window leaves free.
  void LookToBuild(Vec3 pos);
  // One zoom step, outwards with `add`.
  void ChangeOrthSize(bool add);

  void PlayUpgradeEffect(Vec3 pos);

  // Does what the object's tag stands for, unless the tutorial or an open window forbids it. `ignoreUI` lets it through
  // after a drag and under the interface too.
  void ClickObj(Node& go, bool ignoreUI = false, bool isMissionTip = false);

 private:
  void OnUpdate() override;
  void Follow();
  void Pinch();
  void ZoomTo(float size);
  bool AcceptsTap(bool ignoreUI) const;

  void CtrlDown(Vec2 point);
  void CtrlDrag(Vec2 point);
  void CtrlUp();
  void WorldChange();

  Camera* m_camera = nullptr;
  Vec3 m_defaultPos{0};
  // From the point on the ground that it looks at, to the camera.
  Vec3 m_cameraDir{0};
  Vec3 m_targetPos{0};
  Vec3 m_velocity{0};
  Tween m_tweener;
  Watched<const Node> m_targetTr;

  Vec2 m_downPoint{0};
  Vec3 m_lastPos{0};
  bool m_inDrag = false;
  bool m_inHoldDown = false;
  // Between two fingers, when one last came or went.
  float m_pinchDistance = 0;

  Node* m_psUpgrade = nullptr;
  Listeners m_listeners;
};

}  // namespace pebblor
