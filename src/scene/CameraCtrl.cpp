/*
 * Moves and zooms the camera, and decides what a tap on a scene object does. Drags, followed
 * objects and jumps to a building all set m_targetPos, a position for the camera itself; OnUpdate
 * eases the camera there unless a tween is already taking it. CtrlDown, CtrlDrag and CtrlUp track
 * one finger, while Pinch reads the touches directly. Both mark m_inDrag, which stops the end of a
 * drag or pinch from counting as a tap.
 */
#include "scene/CameraCtrl.h"

#include <algorithm>
#include <optional>

#include "framework/ObjectPool.h"
#include "framework/SoundMgr.h"
#include "framework/ToolMgr.h"
#include "framework/windows/WindowMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "scene/SceneScreens.h"
#include "scene/transport/pickup/RandomRewardCtrl.h"

namespace pebblor {
namespace {

// How far a drag can take the camera itself.
constexpr float LIMIT_POS_LEFT = -14;
constexpr float LIMIT_POS_RIGHT = 10;
constexpr float LIMIT_POS_UP = -28;
constexpr float LIMIT_POS_DOWN = -2;

constexpr float CAMERA_ORTHSIZE_SPEED = 0.5f;
constexpr float CAMERA_CHANGE_TIME = 0.25f;

// World units for a drag across the whole screen, when zoomed out.
constexpr float kMoveMul = 7.5f;
constexpr float kMinDragPixels = 0.1f;
constexpr float kScreenToGroundAngle = -35;
constexpr float kSmoothTime = 0.2f;

// A jump longer than this takes kFarMoveTime, a shorter one kNearMoveTime.
constexpr float kNearDistance = 1;
constexpr float kNearMoveTime = 0.1f;
constexpr float kFarMoveTime = 1;
constexpr Vec2 kBuildLookOffset{-1, -2};
constexpr Vec3 kUpgradeEffectOffset{0.2f, 0.6f, -0.2f};

// Nothing for a tag that belongs to no upgradable area; ClickObj then tries its other tags.
std::optional<AreaType> AreaOfTag(std::string_view tag) {
  if (tag == "Machine") return AreaType::Machine;
  if (tag == "SandPile") return AreaType::Sand;
  if (tag == "Office") return AreaType::Office;
  if (tag == "AutoArea") return AreaType::AutoArea;
  if (tag == "MiningFactory") return AreaType::MiningFactory;
  return std::nullopt;
}

bool TutorialAllowsTap() {
  return !TutorialMgr::InBaseTutorial() || TutorialMgr::CantMove(false) ||
         TutorialMgr::CurState() == BaseTutorialState::Forklift;
}

// True in a frame where a finger lands, lifts or is cancelled, so that the set of fingers is
// changing.
bool CameOrWent(const Touch& touch) {
  return touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Stationary;
}

}  // namespace

void CameraCtrl::Init() {
  m_camera = GetNode().GetComponent<Camera>();
  m_defaultPos = m_targetPos = GetNode().Position();
  const Vec3 forward = GetNode().Forward();
  // The way from the ground point in the middle of the view back to the camera. At height 10 with
  // forward {0, -0.6, 0.8} the factor is -16.7, which gives {0, 10, -13.3}. Adding it to a point
  // on the ground gives the camera position that centres that point. The camera must not look
  // level, as forward.y divides.
  m_cameraDir = forward * (m_defaultPos.y / forward.y);

  m_listeners.Add(SendType::CtrlDrag, this, &CameraCtrl::CtrlDrag);
  m_listeners.Add(SendType::CtrlDown, this, &CameraCtrl::CtrlDown);
  m_listeners.Add(SendType::CtrlUp, this, &CameraCtrl::CtrlUp);
  m_listeners.Add(SendType::WorldChange, this, &CameraCtrl::WorldChange);
}

float CameraCtrl::Size() const { return m_camera->Size(); }

void CameraCtrl::SetCameraLookPos(Vec3 pos, Action action) {
  m_targetPos = pos + m_cameraDir;
  const float time = glm::distance(GetNode().Position(), m_targetPos) > kNearDistance ? kFarMoveTime : kNearMoveTime;
  m_tweener = Tween::Move(GetNode(), m_targetPos, time).OnComplete([this, action = std::move(action)] {
    // Cleared before the action runs, since the action may start another move and its tween must
    // not be wiped.
    m_tweener = {};
    if (action) action();
  });
}

void CameraCtrl::LookAtTarget(const Node* target, float cameraSize) {
  m_targetTr = target;
  ZoomTo(cameraSize);
}

void CameraCtrl::LookToBuild(Vec3 pos) {
  SoundMgr::PlayClick();
  // The height is set to 0 because m_cameraDir leads up from the ground.
  SetCameraLookPos({pos.x + kBuildLookOffset.x, 0, pos.z + kBuildLookOffset.y});
  ZoomTo(CAMERA_MAX_ORTHSIZE);
}

void CameraCtrl::ChangeOrthSize(bool add) {
  if (!m_camera) return;
  // Adding makes the view larger, which zooms out.
  const float step = add ? CAMERA_ORTHSIZE_SPEED : -CAMERA_ORTHSIZE_SPEED;
  ZoomTo(std::clamp(Size() + step, CAMERA_MIN_ORTHSIZE, CAMERA_MAX_ORTHSIZE));
}

void CameraCtrl::ZoomTo(float size) { Tween::CameraSize(*m_camera, size, CAMERA_CHANGE_TIME); }

void CameraCtrl::PlayUpgradeEffect(Vec3 pos) {
  if (!m_psUpgrade) {
    m_psUpgrade = &ObjectPool::Instance().Get("Particle", "Effect_Upgrade", &GetNode());
    m_psUpgrade->SetPosition(pos + kUpgradeEffectOffset);
    m_psUpgrade->SetRotation(kNoRotation);
  }
  m_psUpgrade->GetComponent<ParticleSystem>()->Play();
}

void CameraCtrl::ClickObj(Node& go, bool ignoreUI, bool isMissionTip) {
  if (!AcceptsTap(ignoreUI)) return;
  // A tap that is accepted ends the following of a target; otherwise Follow would draw the camera
  // back to it.
  m_targetTr = nullptr;

  const std::string& tag = go.Tag();
  // An area's tap moves the camera and opens its window; the other tags leave the camera where it
  // is.
  if (const auto area = AreaOfTag(tag)) {
    LookToBuild(go.Position());
    SceneScreens::Instance().OpenUpgradeWindow(*area, isMissionTip);
  } else if (tag == "RandomReward") {
    RandomRewardCtrl::Instance().HitReward(go);
  } else if (tag == "Helicopter") {
    SceneScreens::Instance().OpenFlyRewardWindow(FlyRewardType::Aircraft);
  } else if (tag == "Btn") {
    if (Button* button = go.GetComponent<Button>()) button->Click();
  }
}

bool CameraCtrl::AcceptsTap(bool ignoreUI) const {
  // The one window that is always open is the main one or the tutorial's.
  if (!TutorialAllowsTap() || WindowMgr::Instance().OpenList().size() > 1) return false;
  // Skips the tests for drags and for the interface, but not those above for the tutorial and open
  // windows.
  if (ignoreUI) return true;
  // The interface is asked only while a finger is down.
  return !m_inDrag && (Input::Touches().empty() || !Input::IsPointerOverInterface());
}

void CameraCtrl::OnUpdate() {
  if (!m_camera) return;
  // A running tween sets the position by itself, and easing at the same time would work against
  // it.
  if (!m_tweener.IsRunning()) Follow();
  if (!TutorialMgr::InBaseTutorial()) Pinch();
}

void CameraCtrl::Follow() {
  // A followed node overrides the goal that a drag has set, anew in each frame.
  if (const Node* target = Target()) m_targetPos = target->Position() + m_cameraDir;
  // m_velocity carries the speed from one frame to the next, which keeps the motion smooth when
  // the goal changes.
  GetNode().SetPosition(SmoothDamp(GetNode().Position(), m_targetPos, m_velocity, kSmoothTime, Time::Delta()));
}

void CameraCtrl::Pinch() {
  const auto touches = Input::Touches();
  if (touches.size() < 2) return;
  m_inDrag = true;
  const float distance = glm::distance(touches[0].position, touches[1].position);
  if (std::ranges::any_of(touches, CameOrWent)) {
    // Becomes the distance to compare with, and is not updated while the fingers merely move.
    m_pinchDistance = distance;
  } else {
    // Fingers closer together than at the start zoom out, otherwise in, by one step a frame for as
    // long as they stay down. ChangeOrthSize keeps the size within its limits.
    ChangeOrthSize(distance < m_pinchDistance);
  }
}

void CameraCtrl::CtrlDown(Vec2 point) {
  m_downPoint = point;
  // The goal and not the present position, so a new drag continues from where the last one was
  // still easing to.
  m_lastPos = m_targetPos;
  m_inDrag = false;
  m_inHoldDown = true;
}

void CameraCtrl::CtrlDrag(Vec2 point) {
  if (!m_inHoldDown || Input::Touches().size() > 1 || m_tweener.IsRunning()) return;
  m_inDrag = true;
  if (glm::distance(point, m_downPoint) < kMinDragPixels) return;

  // Down point minus finger, so the ground goes along with the finger. At the largest view a drag
  // over half the screen gives 7.5 * 0.5 = 3.75 units, and at half that view 1.875, which keeps
  // the pace on screen alike.
  const Vec2 slide = kMoveMul * Size() / CAMERA_MAX_ORTHSIZE * (m_downPoint - point) / Screen::Size();
  // Reckoned from the start of the drag and not from the last message, so nothing adds up and
  // dragging back returns to the start.
  const Vec3 to = m_lastPos + ToolMgr::GetRotPos({slide.x, 0, slide.y}, Vec3(0), kScreenToGroundAngle, true);
  m_targetPos = {std::clamp(to.x, LIMIT_POS_LEFT, LIMIT_POS_RIGHT), to.y,
                 std::clamp(to.z, LIMIT_POS_UP, LIMIT_POS_DOWN)};
}

// m_inDrag stays set until the next CtrlDown, so a tap reported after the release is still known
// to end a drag.
void CameraCtrl::CtrlUp() { m_inHoldDown = false; }

// What it followed has gone back to the pool, and where it was heading is in the other world.
void CameraCtrl::WorldChange() {
  m_targetTr = nullptr;
  // A tween left running would move the camera away again after it is put back below.
  Tween::KillAll(GetNode());
  // Otherwise the easing would carry the old speed into the new world.
  m_velocity = Vec3(0);
  m_targetPos = m_defaultPos;
  GetNode().SetPosition(m_defaultPos);
}

}  // namespace pebblor
