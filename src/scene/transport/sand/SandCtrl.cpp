#include "scene/transport/sand/SandCtrl.h"

#include "model/worlds/WorldMgr.h"
#include "scene/WorldModel.h"
#include "scene/transport/sand/ShipView.h"
#include "scene/transport/sand/WaterSandCtrlView.h"

namespace pebblor {

void SandCtrl::Init() {
  SpawnModel();
  InitMsg();
}

void SandCtrl::SpawnModel() {
  Node& model = SpawnWorldModel("Sand", "SandCtrl", GetNode());
  m_ctrlView = WorldMgr::Instance().CurWorldType() == WorldType::Water ? &model.AddMissingComponent<WaterSandCtrlView>()
                                                                       : &model.AddMissingComponent<SandCtrlView>();
  m_ctrlView->Init();
}

void SandCtrl::InitMsg() {
  m_listeners.Add(SendType::SandUpgrade, [this] { m_ctrlView->RefreshExcavators(); });
  m_listeners.Add(SendType::TotalSpeedUp, [this] { m_ctrlView->RefreshExcavators(); });
  m_listeners.Add(SendType::GoldChange, [this] { m_ctrlView->RefreshArrow(); });
  m_listeners.Add(SendType::SandUpgradeEffect, [this] { m_ctrlView->PlayUpgradeEffect(); });
  m_listeners.Add(SendType::AreaLvUp, [this](AreaType area) {
    if (area != AreaType::Sand) return;
    m_ctrlView->RefreshArrow();
    m_ctrlView->PlayUpgradeEffect();
  });
}

void SandCtrl::StartBattle() {
  if (m_ctrlView) m_ctrlView->StartBattle();
}

void SandCtrl::Recycle() {
  if (m_ctrlView) m_ctrlView->Recycle();
  SpawnModel();
}

void SandCtrl::SetShipWork() {
  if (m_ctrlView) m_ctrlView->SetShipWork();
}

ExcavatorView* SandCtrl::CanUseExcavator() { return m_ctrlView ? m_ctrlView->CanUseExcavator() : nullptr; }

ExcavatorView* SandCtrl::GetFirstExcavator() const {
  return m_ctrlView && !m_ctrlView->Excavators().empty() ? m_ctrlView->Excavators().front() : nullptr;
}

ExcavatorView* SandCtrl::GetLastExcavator() const {
  return m_ctrlView && !m_ctrlView->Excavators().empty() ? m_ctrlView->Excavators().back() : nullptr;
}

Node* SandCtrl::GetSand() const { return m_ctrlView ? &m_ctrlView->Center() : nullptr; }

Node* SandCtrl::GetShipLookTarget() const {
  return m_ctrlView && m_ctrlView->Ship() ? &m_ctrlView->Ship()->LookTarget() : nullptr;
}

}  // namespace pebblor
