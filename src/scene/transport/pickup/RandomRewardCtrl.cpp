/*
 * Fetches the diamond and its spots from the pool, runs the diamond's clock and passes a hit on
 * its object on to its window.
 */
#include "scene/transport/pickup/RandomRewardCtrl.h"

#include "framework/ObjectPool.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Random.h"

namespace pebblor {

void RandomRewardCtrl::Init() {
  ObjectPool& pool = ObjectPool::Instance();
  m_rewardPoint = &pool.Get("RandomRewardPoints", &GetNode());
  m_view.emplace(pool.Get("Diamond", &GetNode()));
}

void RandomRewardCtrl::HitReward(const Node& go) {
  if (m_view && &m_view->Go() == &go) m_view->OpenWindow();
}

void RandomRewardCtrl::SetPoint(Node& go) const {
  go.SetParent(&m_rewardPoint->Child(Random::Range(0, m_rewardPoint->ChildCount())), Keep::Local);
  go.SetLocalPosition(Vec3(0));
}

void RandomRewardCtrl::OnUpdate() {
  // The base tutorial stops the pickup's clock, whether it waits or shows.
  if (m_view && !TutorialMgr::InBaseTutorial()) m_view->Update();
}

}  // namespace pebblor
