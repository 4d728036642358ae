/*
 * Keeps the model of one upgradable area on show and passes messages on to its view. Init spawns
 * the first model and subscribes once; Recycle returns the model to the pool and spawns the next.
 * The listeners go through m_areaView when they run, so they reach the new view without
 * subscribing again.
 */
#include "scene/AreaCtrl.h"

#include "framework/ObjectPool.h"
#include "model/areas/AreaRule.h"
#include "scene/AreaView.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/autoarea/AutoAreaCtrl.h"
#include "scene/transport/mining/MiningFactoryCtrl.h"
#include "scene/transport/sand/SandCtrl.h"
#include "scene/transport/truck/TruckCtrl.h"

namespace pebblor {

BaseAreaCtrl& BaseAreaCtrl::Of(AreaType area) {
  switch (area) {
    case AreaType::Machine:
      // Leaves the switch for the return below it, which also serves a value outside the cases.
      break;
    case AreaType::Sand:
      return SandCtrl::Instance();
    case AreaType::Office:
      return TruckCtrl::Instance();
    case AreaType::AutoArea:
      return AutoAreaCtrl::Instance();
    case AreaType::MiningFactory:
      return MiningFactoryCtrl::Instance();
  }
  return MachineCtrl::Instance();
}

void BaseAreaCtrl::Init() {
  // First, so that a view exists before a message can reach the listeners.
  ShowModel();
  InitMsg();
  m_listeners.Add(SendType::GoldChange, [this] { m_areaView->RefreshArrow(); });
  m_listeners.Add(RuleOf(m_area).effectMsg, [this] { m_areaView->PlayUpgradeEffect(); });
  m_listeners.Add(SendType::AreaLvUp, [this](AreaType area) {
    if (area != m_area) return;
    m_areaView->RefreshArrow();
    m_areaView->PlayUpgradeEffect();
  });
}

void BaseAreaCtrl::StartBattle() {
  m_areaView->StartBattle();
  m_areaView->RefreshArrow();
}

void BaseAreaCtrl::Recycle() {
  // The view ends its work before its node goes back to the pool, where another user may take it.
  m_areaView->Recycle();
  ObjectPool::Instance().Recycle(m_areaView->GetNode(), false);
  ShowModel();
}

void BaseAreaCtrl::ShowModel() {
  m_areaView = &SpawnModel();
  m_areaView->Init();
}

}  // namespace pebblor
