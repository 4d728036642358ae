#pragma once

#include "framework/SingletonComponent.h"
#include "framework/bus/Send.h"
#include "model/areas/AreaTypes.h"

namespace pebblor {

class ForkliftView;
class MachineCtrlView;
class StationView;
class TruckView;

// The scene of the current world's machine area: crane, brick machine, stations and forklifts.
class MachineCtrl : public SingletonComponent<MachineCtrl> {
 public:
  void Init();
  void StartBattle();
  // Swaps the model for the current world's.
  void Recycle();

  // Null before Init.
  MachineCtrlView* CtrlView() const { return m_ctrlView; }
  // Added to the speed of the crane, the presses and the conveyors while the total speed-up runs; else 0.
  float ExtarSpeedMul() const { return m_extarSpeedMul; }

  // The crane empties trucks in the order they came, and sends each on with NextState.
  void UnloadTruck(TruckView& truck);
  // The lots of a batch reach the machine's store together, with the last one.
  void AutoAreaAddSand(int count, bool isLastOne);

  // A station with bricks that no forklift holds, drawn at random, or null.
  StationView* FindForkliftTarget() const;
  // Working forklifts only; null when there is none.
  ForkliftView* GetFirstForklift() const;
  ForkliftView* GetLastForklift() const;
  // The model of the present machine level, or null.
  Node* GetMachine() const;

 private:
  void SpawnModel();
  void InitMsg();
  void RefreshExtarSpeed();
  void TellForklifts(void (ForkliftView::*step)()) const;

  void TotalSpeedUp();
  void OrderStateChange();
  void AreaLvUp(AreaType area);

  MachineCtrlView* m_ctrlView = nullptr;
  float m_extarSpeedMul = 0;
  Listeners m_listeners;
};

}  // namespace pebblor
