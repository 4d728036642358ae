#pragma once

#include "model/areas/AreaMgr.h"
#include "model/areas/autoarea/AutoAreaInfo.h"

namespace pebblor {

// The digging rigs of all worlds.
class AutoAreaMgr final : public AreaMgr<AutoAreaMgr, AutoAreaInfo> {
 public:
  void SaveData() const {
    for (const AutoAreaInfo& info : Infos()) info.SaveData();
  }
};

}  // namespace pebblor
