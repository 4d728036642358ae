#pragma once

#include "model/areas/AreaMgr.h"
#include "model/areas/mining/MiningFactoryInfo.h"

namespace pebblor {

// The mining factories of all worlds. Only the current world's runs.
class MiningFactoryMgr final : public AreaMgr<MiningFactoryMgr, MiningFactoryInfo> {
 public:
  void Update() {
    if (MiningFactoryInfo* info = CurInfo()) info->Update();
  }
  void SaveData() const {
    for (const MiningFactoryInfo& info : Infos()) info.SaveData();
  }
};

}  // namespace pebblor
