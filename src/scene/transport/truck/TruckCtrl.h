#pragma once

#include "framework/SingletonComponent.h"
#include "framework/bus/Send.h"

namespace pebblor {

class TruckCtrlView;
class TruckView;

// The scene of the current world's office: its trucks or sand ships, their two roads, and the helicopter.
class TruckCtrl : public SingletonComponent<TruckCtrl> {
 public:
  void Init();
  void StartBattle();
  // Swaps the model for the current world's.
  void Recycle();

  // All are null before Init, and the trucks until play starts.
  TruckCtrlView* CtrlView() const { return m_ctrlView; }
  TruckView* GetFirstTruck() const;
  TruckView* GetLastTruck() const;
  Node* GetOffice() const;

 private:
  void SpawnModel();
  void InitMsg();

  TruckCtrlView* m_ctrlView = nullptr;
  Listeners m_listeners;
};

}  // namespace pebblor
