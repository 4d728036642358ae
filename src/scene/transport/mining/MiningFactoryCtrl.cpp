/*
 * Spawns the mining factory's model and passes game messages on to its view. Unlocks and upgrades
 * refresh the whole area, while a change in diamonds touches only the ornaments, whose signs show
 * whether they can be bought.
 */
#include "scene/transport/mining/MiningFactoryCtrl.h"

#include "scene/transport/mining/MiningFactoryCtrlView.h"

namespace pebblor {

AreaView& MiningFactoryCtrl::SpawnModel() {
  return AddView(SpawnPooled("MiningFactory", "MiningFactory_1", GetNode()));
}

void MiningFactoryCtrl::InitMsg() {
  m_listeners.Add(SendType::DiamondChange, [this] { m_ctrlView->RefreshBuilding(); });
  m_listeners.Add(SendType::MiningFactoryUnlock, [this] { m_ctrlView->Refresh(false); });
  m_listeners.Add(SendType::MiningFactoryUpgrade, [this] { m_ctrlView->Refresh(false); });
  m_listeners.Add(SendType::MiningFactoryProductItem, [this](int stationID) { m_ctrlView->ProductItem(stationID); });
  m_listeners.Add(SendType::MiningFactoryBuildingUpgrade, [this] { m_ctrlView->RefreshBuilding(); });
}

}  // namespace pebblor
