#include "scene/transport/truck/TruckCtrl.h"

#include "model/areas/AreaTypes.h"
#include "model/worlds/WorldMgr.h"
#include "scene/HelicopterProxy.h"
#include "scene/WorldModel.h"
#include "scene/transport/truck/WaterShipCtrlView.h"

namespace pebblor {

void TruckCtrl::Init() {
  SpawnModel();
  InitMsg();
}

void TruckCtrl::SpawnModel() {
  Node& model = SpawnWorldModel("Truck", "TruckCtrl", GetNode());
  m_ctrlView = WorldMgr::Instance().CurWorldType() == WorldType::Water ? &model.AddMissingComponent<WaterShipCtrlView>()
                                                                       : &model.AddMissingComponent<TruckCtrlView>();
  m_ctrlView->Init();
}

void TruckCtrl::InitMsg() {
  for (const SendType type : {SendType::SandUpgrade, SendType::OfficeUpgrade, SendType::TotalSpeedUp}) {
    m_listeners.Add(type, [this] { m_ctrlView->RefreshTruck(); });
  }
  m_listeners.Add(SendType::ShowAircraft, [this] { m_ctrlView->Helicopter().Show(); });
  m_listeners.Add(SendType::HideAircraft, [this] { m_ctrlView->Helicopter().Hide(); });
  m_listeners.Add(SendType::GoldChange, [this] { m_ctrlView->RefreshArrow(); });
  m_listeners.Add(SendType::OfficeUpgradeEffect, [this] { m_ctrlView->PlayUpgradeEffect(); });
  m_listeners.Add(SendType::ResearchUnlock, [this] { m_ctrlView->RefreshResearchView(); });
  m_listeners.Add(SendType::AreaLvUp, [this](AreaType area) {
    if (area != AreaType::Office) return;
    m_ctrlView->RefreshArrow();
    m_ctrlView->PlayUpgradeEffect();
  });
}

void TruckCtrl::StartBattle() {
  if (!m_ctrlView) return;
  m_ctrlView->RefreshTruck();
  m_ctrlView->RefreshArrow();
}

void TruckCtrl::Recycle() {
  if (m_ctrlView) m_ctrlView->Recycle();
  SpawnModel();
}

TruckView* TruckCtrl::GetFirstTruck() const {
  return m_ctrlView && !m_ctrlView->Trucks().empty() ? m_ctrlView->Trucks().front() : nullptr;
}

TruckView* TruckCtrl::GetLastTruck() const {
  return m_ctrlView && !m_ctrlView->Trucks().empty() ? m_ctrlView->Trucks().back() : nullptr;
}

Node* TruckCtrl::GetOffice() const { return m_ctrlView ? &m_ctrlView->Center() : nullptr; }

}  // namespace pebblor
