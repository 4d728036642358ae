#pragma once

#include "framework/SingletonComponent.h"
#include "framework/bus/Send.h"

namespace pebblor {

class MiningFactoryCtrlView;

// The scene of the current world's mining factory.
class MiningFactoryCtrl : public SingletonComponent<MiningFactoryCtrl> {
 public:
  void Init();
  void StartBattle();
  // Swaps the model for the current world's.
  void Recycle();

  // Null before Init.
  MiningFactoryCtrlView* CtrlView() const { return m_ctrlView; }

 private:
  void SpawnModel();
  void InitMsg();

  MiningFactoryCtrlView* m_ctrlView = nullptr;
  Listeners m_listeners;
};

}  // namespace pebblor
