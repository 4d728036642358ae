#pragma once

#include "scene/AreaCtrl.h"

namespace pebblor {

class TruckCtrlView;
class TruckView;

// The scene of the current world's office: its trucks or sand ships, their two roads, and the helicopter.
class TruckCtrl : public AreaCtrl<TruckCtrl, TruckCtrlView> {
 public:
  TruckCtrl() : AreaCtrl(AreaType::Office) {}

  // All are null before Init, and the trucks until play starts.
  TruckView* GetFirstTruck() const;
  TruckView* GetLastTruck() const;
  Node* GetOffice() const;

 private:
  AreaView& SpawnModel() override;
  void InitMsg() override;
};

}  // namespace pebblor
