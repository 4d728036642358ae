#pragma once

#include "model/areas/AreaMgr.h"

namespace pebblor {

// A world's sand pit: the stats of its excavators, and the number of its trucks.
class SandInfo final : public AreaInfo {
 public:
  static constexpr AreaType kType = AreaType::Sand;

  explicit SandInfo(int worldID);
};

// The sand pits of all worlds.
class SandMgr final : public AreaMgr<SandMgr, SandInfo> {
 public:
  // The excavators' advert boost is running.
  bool ExcavatorSpeedUp() const { return m_excavatorSpeedUp; }

 private:
  void InitMsg() override;

  bool m_excavatorSpeedUp = false;
};

}  // namespace pebblor
