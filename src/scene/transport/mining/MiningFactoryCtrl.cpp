#include "scene/transport/mining/MiningFactoryCtrl.h"

#include "scene/WorldModel.h"
#include "scene/transport/mining/MiningFactoryCtrlView.h"

namespace pebblor {

void MiningFactoryCtrl::Init() {
  SpawnModel();
  InitMsg();
}

void MiningFactoryCtrl::StartBattle() { m_ctrlView->StartBattle(); }

void MiningFactoryCtrl::Recycle() {
  m_ctrlView->Recycle();
  SpawnModel();
}

void MiningFactoryCtrl::SpawnModel() {
  m_ctrlView = &SpawnPooled("MiningFactory", "MiningFactory_1", GetNode()).AddMissingComponent<MiningFactoryCtrlView>();
  m_ctrlView->Init();
}

void MiningFactoryCtrl::InitMsg() {
  m_listeners.Add(SendType::GoldChange, [this] { m_ctrlView->RefreshArrow(); });
  m_listeners.Add(SendType::DiamondChange, [this] { m_ctrlView->RefreshBuilding(); });
  m_listeners.Add(SendType::MiningFactoryUnlock, [this] { m_ctrlView->Refresh(false); });
  m_listeners.Add(SendType::MiningFactoryUpgrade, [this] { m_ctrlView->Refresh(false); });
  m_listeners.Add(SendType::MiningFactoryUpgradeEffect, [this] { m_ctrlView->PlayUpgradeEffect(); });
  m_listeners.Add(SendType::MiningFactoryProductItem, [this](int stationID) { m_ctrlView->ProductItem(stationID); });
  m_listeners.Add(SendType::MiningFactoryBuildingUpgrade, [this] { m_ctrlView->RefreshBuilding(); });
}

}  // namespace pebblor
