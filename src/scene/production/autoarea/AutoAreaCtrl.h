#pragma once

#include "scene/AreaCtrl.h"

namespace pebblor {

class AutoAreaCtrlView;

// The scene of the current world's auto area.
class AutoAreaCtrl : public AreaCtrl<AutoAreaCtrl, AutoAreaCtrlView> {
 public:
  AutoAreaCtrl() : AreaCtrl(AreaType::AutoArea) {}

 private:
  AreaView& SpawnModel() override;
  void InitMsg() override;
};

}  // namespace pebblor
