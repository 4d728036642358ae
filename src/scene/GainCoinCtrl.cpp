/*
 * Sends a burst of pooled icons from one point to another in two legs. ShowFlyEffect takes each
 * node from the pool, then calls Init and Spawn. Spawn tweens the icon outwards, and when that
 * ends Collect tweens it to the target and recycles its node.
 */
#include "scene/GainCoinCtrl.h"

#include "framework/ObjectPool.h"
#include "framework/ToolMgr.h"
#include "framework/Util.h"
#include "framework/windows/UIRootTwoD.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Image.h"

namespace pebblor {
namespace {

constexpr float kBurstRadius = 0.75f;
// Units a second.
constexpr float kOutwardSpeed = 2;
constexpr float kInwardSpeed = 5;

}  // namespace

void FxCoinProxy::Init(std::string_view iconStr) { Util::SetSprite(&GetNode().Get<Image>("imgIcon"), iconStr); }

void FxCoinProxy::Spawn(Vec3 spawnPos, Vec3 targetPos, float radius) {
  GetNode().SetPosition(spawnPos);
  GetNode().SetLocalScale(1);
  const float angle = glm::radians(static_cast<float>(ToolMgr::RangeWithMax(0, 360)));
  // Angle 0 points straight up and 90 to the left, as x takes minus the sine: with radius 0.75, 90
  // degrees gives the offset (-0.75, 0, 0), reached in 0.75 / 2 = 0.375 seconds.
  const Vec3 flyPos = spawnPos + radius * Vec3(-std::sin(angle), std::cos(angle), 0);
  Tween::Move(GetNode(), flyPos, radius / kOutwardSpeed).OnComplete([this, targetPos] { Collect(targetPos); });
}

void FxCoinProxy::Collect(Vec3 targetPos) {
  const float time = glm::distance(GetNode().Position(), targetPos) / kInwardSpeed;
  Tween::Move(GetNode(), targetPos, time).OnComplete([this] { ObjectPool::Instance().Recycle(GetNode(), false); });
}

void GainCoinCtrl::ShowFlyEffect(Vec3 start, Vec3 target, int count, std::string_view iconStr) const {
  Node& canvas = UIRootTwoD::Instance().CanvasOf(WindowType::System);
  for (int i = 0; i < count; ++i) {
    auto& coin = ObjectPool::Instance().Get("Particle", "FxFly", &canvas, false).AddMissingComponent<FxCoinProxy>();
    coin.Init(iconStr);
    coin.Spawn(start, target, kBurstRadius);
  }
}

}  // namespace pebblor
