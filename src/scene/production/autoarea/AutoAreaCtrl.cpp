#include "scene/production/autoarea/AutoAreaCtrl.h"

#include "scene/WorldModel.h"
#include "scene/production/autoarea/AutoAreaCtrlView.h"

namespace pebblor {

void AutoAreaCtrl::Init() {
  SpawnModel();
  InitMsg();
}

void AutoAreaCtrl::StartBattle() { m_ctrlView->StartBattle(); }

void AutoAreaCtrl::Recycle() {
  m_ctrlView->Recycle();
  SpawnModel();
}

void AutoAreaCtrl::SpawnModel() {
  m_ctrlView = &SpawnWorldModel("AutoArea", "AutoArea", GetNode()).AddMissingComponent<AutoAreaCtrlView>();
  m_ctrlView->Init();
}

void AutoAreaCtrl::InitMsg() {
  m_listeners.Add(SendType::GoldChange, [this] { m_ctrlView->RefreshArrow(); });
  m_listeners.Add(SendType::AutoAreaUnlock, [this] { m_ctrlView->Unlocked(); });
  m_listeners.Add(SendType::AutoAreaUpgrade, [this] { m_ctrlView->Upgraded(); });
  m_listeners.Add(SendType::AutoAreaUpgradeEffect, [this] { m_ctrlView->PlayUpgradeEffect(); });
  m_listeners.Add(SendType::TutorialChange, [this] { m_ctrlView->CheckTutorial(); });
  m_listeners.Add(SendType::AreaLvUp, [this](AreaType area) {
    if (area != AreaType::AutoArea) return;
    m_ctrlView->RefreshArrow();
    m_ctrlView->PlayUpgradeEffect();
  });
}

}  // namespace pebblor
