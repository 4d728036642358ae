#pragma once

#include "scene/AreaCtrl.h"

namespace pebblor {

class ForkliftView;
class MachineCtrlView;
class StationView;
class TruckView;

// The scene of the current world's machine area: crane, brick machine, stations and forklifts.
class MachineCtrl : public AreaCtrl<MachineCtrl, MachineCtrlView> {
 public:
  MachineCtrl() : AreaCtrl(AreaType::Machine) {}

  // Added to the speed of the crane, the presses and the conveyors while the total speed-up runs; else 0.
  static float ExtarSpeedMul();

  // The crane empties trucks in the order they came, and sends each on with NextState.
  void UnloadTruck(TruckView& truck);
  // A lot of the auto area's batch pours in; its sand comes with the batch's last lot.
  void AutoAreaLotArrived();
  // The auto area's whole batch, handed over once with its last lot.
  void AutoAreaAddSand(int batch);

  // A station with bricks that no forklift holds, drawn at random, or null.
  StationView* FindForkliftTarget() const;
  // Working forklifts only; null when there is none.
  ForkliftView* GetFirstForklift() const;
  ForkliftView* GetLastForklift() const;
  // The model of the present machine level, or null.
  Node* GetMachine() const;

 private:
  AreaView& SpawnModel() override;
  void InitMsg() override;

  void TellForklifts(void (ForkliftView::*step)()) const;
  void OrderStateChange();
};

}  // namespace pebblor
