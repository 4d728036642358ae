#pragma once

#include "scene/AreaCtrl.h"

namespace pebblor {

class ExcavatorView;
class SandCtrlView;

// The scene of the current world's sand area: a pit with excavators, or open water with dredgers.
class SandCtrl : public AreaCtrl<SandCtrl, SandCtrlView> {
 public:
  SandCtrl() : AreaCtrl(AreaType::Sand) {}

  // Before Init, all of these do nothing or yield null.
  void SetShipWork();
  // The excavator that a waiting truck is to serve.
  ExcavatorView* CanUseExcavator();

  ExcavatorView* GetFirstExcavator() const;
  ExcavatorView* GetLastExcavator() const;
  // The middle of the area.
  Node* GetSand() const;
  // What the camera follows of the refill ship. A water world has none.
  Node* GetShipLookTarget() const;

 private:
  AreaView& SpawnModel() override;
  void InitMsg() override;
};

}  // namespace pebblor
