/*
 * Shows a forklift's load as a stack of bricks and throws them at the house being built.
 * FlyToBuilding starts the Throw routine, which launches the shown bricks at an even gap, and a
 * brick that lands resets itself to its hidden place in the stack. Recycle ends whatever is still
 * under way before the node goes back to the pool.
 */
#include "scene/production/machine/BrickPileProxy.h"

#include <algorithm>

#include "framework/ObjectPool.h"
#include "platform/core/Time.h"
#include "scene/NodeQuery.h"
#include "scene/production/BuildingCtrl.h"
#include "scene/production/town/BuildingView.h"

namespace pebblor {
namespace {

constexpr float kBrickFlyTime = 0.5f;
constexpr float kHitFxTime = 2;
// Above the target, half way there.
constexpr float kArcHeight = 1;

}  // namespace

void BrickPileBrickView::Fly(Vec3 targetPos, float flyTime) {
  m_trailGo = &ObjectPool::Instance().Get("Particle", "Projectile 13", m_tr);
  const Vec3 start = m_tr->Position();
  Vec3 top = Lerp(start, targetPos, 0.5f);
  top.y = targetPos.y + kArcHeight;
  m_tweener = Tween::Path(*m_tr, {start, top, targetPos}, flyTime, PathType::CatmullRom).SetEase(Ease::Linear);
  m_tweener.OnComplete([this] {
    ObjectPool::Instance().PlayFx("Hit 13", kHitFxTime, m_tr->Position());
    Reset();
  });
}

// Runs on landing and again from Recycle, so the trail is taken out of m_trailGo as it goes back
// to the pool, and a second call cannot return it twice.
void BrickPileBrickView::Reset() {
  m_tweener.Kill();
  if (m_trailGo) ObjectPool::Instance().Recycle(*std::exchange(m_trailGo, nullptr));
  m_tr->SetLocalPosition(m_defaultPoint.pos);
  m_tr->SetLocalEuler(m_defaultPoint.euler);
  Show(false);
}

void BrickPileProxy::OnCreate() {
  for (Node* brick : NodesTagged(GetNode(), "Brick")) m_brickList.emplace_back(*brick);
}

void BrickPileProxy::ShowBrick(int count) {
  m_curShowCount = count;
  for (int i = 0; i < std::ssize(m_brickList); ++i) m_brickList[i].Show(i < count);
}

void BrickPileProxy::FlyToBuilding(float maxTime) {
  // With `maxTime` 1.5 and 4 bricks the gap is (1.5 - 0.5) / 4 = 0.25, so the last leaves at 0.75
  // and lands at about 1.25.
  if (m_curShowCount > 0)
    m_coDelay = StartRoutine(Throw((maxTime - kBrickFlyTime) / static_cast<float>(m_curShowCount)));
}

// The gaps are counted from the start, so a long frame lets several bricks go.
Routine BrickPileProxy::Throw(float gap) {
  const double start = Time::Now();
  co_await NextFrame{};
  const int count = std::min(m_curShowCount, static_cast<int>(m_brickList.size()));
  for (int i = 0; i < count; ++i) {
    while (Time::Now() < start + static_cast<double>(gap) * i) co_await NextFrame{};
    BuildingView* building = BuildingCtrl::Instance().CurBuilding();
    if (!building) co_return;
    m_brickList[i].Fly(building->GetBrickPoint(), kBrickFlyTime);
    building->AddBrick(kBrickFlyTime);
  }
}

void BrickPileProxy::Recycle() {
  // Stopped first, or the routine could launch a brick that has just been reset.
  m_coDelay.Stop();
  for (BrickPileBrickView& brick : m_brickList) brick.Reset();
  ObjectPool::Instance().Recycle(GetNode(), false);
}

}  // namespace pebblor
