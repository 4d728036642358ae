#pragma once

#include <map>

#include "framework/SingletonComponent.h"
#include "framework/bus/Send.h"
#include "model/areas/AreaTypes.h"

namespace pebblor {

class UpgradeUnlockUI;

// The current world's ground and scenery, with the gold statue, the buttons that buy a truck or an excavator, and the
// props that stand on the mining factory's plot until it is bought.
class WorldCtrl : public SingletonComponent<WorldCtrl> {
 public:
  void Init();
  // Shows the statue to a player who has removed the adverts for good.
  void StartBattle() const;

 private:
  void SpawnModel();
  void InitMsg();
  UpgradeUnlockUI* BindUnlockUI(std::string_view path) const;
  // Without `isInit`, a button is left alone while its count is unchanged.
  void RefreshUnlockUI(bool isInit);
  void ShowUnlockUI(UpgradeUnlockUI* unlockUI, SandDataType type, bool isInit);
  void RefreshLockProps() const;
  void WorldChange();

  Node* m_worldGo = nullptr;
  UpgradeUnlockUI* m_truckUnlockUI = nullptr;
  UpgradeUnlockUI* m_excavatorUnlockUI = nullptr;
  // The count that each button was last refreshed for.
  std::map<SandDataType, int> m_typeLvDic;
  Listeners m_listeners;
};

}  // namespace pebblor
