#pragma once

#include "scene/AreaCtrl.h"

namespace pebblor {

class MiningFactoryCtrlView;

// The scene of the current world's mining factory.
class MiningFactoryCtrl : public AreaCtrl<MiningFactoryCtrl, MiningFactoryCtrlView> {
 public:
  MiningFactoryCtrl() : AreaCtrl(AreaType::MiningFactory) {}

 private:
  AreaView& SpawnModel() override;
  void InitMsg() override;
};

}  // namespace pebblor
