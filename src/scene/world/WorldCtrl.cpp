/*
 * Builds the model of the current world and keeps its purchase buttons and lock props in step with
 * the game's data. Init spawns the model before it listens, so that the handlers find m_worldGo
 * set. WorldChange recycles that model and runs SpawnModel again, which binds the buttons anew.
 */
#include "scene/world/WorldCtrl.h"

#include "framework/ObjectPool.h"
#include "model/ads/QelAdMgr.h"
#include "model/areas/mining/MiningFactoryMgr.h"
#include "model/areas/sand/SandMgr.h"
#include "scene/NodeQuery.h"
#include "scene/UpgradeUnlockUI.h"
#include "scene/WorldModel.h"

namespace pebblor {

void WorldCtrl::Init() {
  SpawnModel();
  InitMsg();
}

// The first world is built before the adverts have read what was bought.
void WorldCtrl::StartBattle() const {
  if (Node* goldStatue = m_worldGo->Find("GoldStatue")) {
    goldStatue->SetActive(QelAdMgr::Instance().GetRemoveADType() == RemoveADType::Plus);
  }
}

void WorldCtrl::SpawnModel() {
  m_worldGo = &SpawnWorldModel("World", "World", GetNode());
  m_truckUnlockUI = BindUnlockUI("TruckUnlock");
  m_excavatorUnlockUI = BindUnlockUI("ExcavatorUnlock");
  RefreshUnlockUI(false);
}

void WorldCtrl::InitMsg() {
  m_listeners.Add(SendType::WorldChange, this, &WorldCtrl::WorldChange);
  m_listeners.Add(SendType::SandUpgrade, [this] { RefreshUnlockUI(false); });
  m_listeners.Add(SendType::MiningFactoryUnlock, [this] { RefreshUnlockUI(false); });
  m_listeners.Add(SendType::AreaLvUp, [this] { RefreshUnlockUI(true); });
}

UpgradeUnlockUI* WorldCtrl::BindUnlockUI(std::string_view path) const {
  Node* node = m_worldGo->Find(path);
  // A world without this node gets a null button, which ShowUnlockUI skips.
  return node ? Attach<UpgradeUnlockUI>(*node) : nullptr;
}

void WorldCtrl::RefreshUnlockUI(bool isInit) {
  ShowUnlockUI(m_truckUnlockUI, SandDataType::TruckCount, isInit);
  ShowUnlockUI(m_excavatorUnlockUI, SandDataType::ExcavatorCount, isInit);
  RefreshLockProps();
}

void WorldCtrl::ShowUnlockUI(UpgradeUnlockUI* unlockUI, SandDataType type, bool isInit) {
  if (!unlockUI) return;
  BaseDataInfo* data = SandMgr::Instance().GetData(type);
  if (data) {
    const int count = ToInt(data->GetValue());
    // The new count is stored even when isInit forces a refresh. With 3 stored, a count of 3 ends
    // here unless isInit is set, while 4 goes on.
    if (std::exchange(m_typeLvDic[type], count) == count && !isInit) return;
  }
  if (data && !data->IsMax() && data->GetCost() != 0) {
    unlockUI->Show(*data, unlockUI->GetNode().Position());
  } else {
    unlockUI->Hide();
  }
}

void WorldCtrl::RefreshLockProps() const {
  const MiningFactoryInfo* factory = MiningFactoryMgr::Instance().CurInfo();
  const bool locked = !factory || !factory->IsUnlock();
  // The plot is found by its place, so it has to stay the second child of the world's model.
  const Node& plot = m_worldGo->Child(1);
  m_worldGo->Get("Floor/PowerupIconRandom").SetActive(locked);
  plot.Get("box").SetActive(locked);
  plot.Get("box_shadow").SetActive(locked);
}

void WorldCtrl::WorldChange() {
  ObjectPool::Instance().Recycle(*m_worldGo, false);
  // With the old counts kept, a button of the new model would be left as spawned if its count were
  // the same as before.
  m_typeLvDic.clear();
  SpawnModel();
}

}  // namespace pebblor
