/*
 * Switches the pickup between hidden and shown by one clock: 60 s of cool-down, then up to 120 s
 * on show. Update ends both phases, while OpenWindow halts the clock until Hide starts the
 * cool-down.
 */
#include "scene/transport/pickup/RandomRewardView.h"

#include "framework/ToolMgr.h"
#include "platform/base/Format.h"
#include "platform/core/Time.h"
#include "platform/input/Collider.h"
#include "platform/ui/Text.h"
#include "scene/RayTriggerProxy.h"
#include "scene/SceneScreens.h"
#include "scene/transport/pickup/RandomRewardCtrl.h"

namespace pebblor {
namespace {

constexpr float kCoolDownTime = 60;
constexpr float kShowTime = 120;
constexpr float kScaleTime = 0.5f;
constexpr int kMinReward = 5;
constexpr int kMaxReward = 10;

}  // namespace

RandomRewardView::RandomRewardView(Node& go)
    : m_go(go), m_boxCollider(go.Get<Collider>("")), m_txtReward(go.Get<Text>("Btn/Canvas/Image/Text")) {
  go.AddMissingComponent<RayTriggerProxy>();
  go.SetActive(false);
}

void RandomRewardView::Update() {
  if (m_state == RandomRewardState::Idle) return;
  const bool shown = m_state == RandomRewardState::Show;
  m_curTime += Time::Delta();
  if (m_curTime < (shown ? kShowTime : kCoolDownTime)) return;
  // Cleared before Hide, so a pickup that ran out waits the full 60 s. One whose window was opened
  // after 50 s on show and that is then hidden waits 10 s more.
  m_curTime = 0;
  if (shown) {
    Hide();
  } else {
    SetReward();
  }
}

void RandomRewardView::SetReward() {
  m_reward = ToolMgr::RangeWithMax(kMinReward, kMaxReward);
  m_txtReward.SetText(FormatNumber(m_reward));
  m_state = RandomRewardState::Show;
  m_boxCollider.SetEnabled(true);
  // The last one may still be shrinking, and would take this one away with it.
  m_tweener.Kill();
  RandomRewardCtrl::Instance().SetPoint(m_go);
  m_go.SetLocalScale(0);
  m_go.SetActive(true);
  m_tweener = Tween::Scale(m_go, 1, kScaleTime);
}

void RandomRewardView::OpenWindow() {
  m_state = RandomRewardState::Idle;
  SceneScreens::Instance().OpenRandomRewardWindow(*this);
}

void RandomRewardView::Hide() {
  m_state = RandomRewardState::CoolDown;
  // It takes no hits while it shrinks; the object itself is switched off at the end of the tween.
  m_boxCollider.SetEnabled(false);
  m_tweener.Kill();
  m_tweener = Tween::Scale(m_go, 0, kScaleTime).OnComplete([this] {
    m_go.SetActive(false);
    RandomRewardCtrl::Instance().Recycle(m_go);
  });
}

}  // namespace pebblor
