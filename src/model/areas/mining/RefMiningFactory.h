/*
 * Reads the mining factory's stats and their upgrade prices from two tables, each field being
 * filled from the column that it names.
 */
#pragma once

#include "framework/tables/RefBase.h"
#include "model/areas/AreaTypes.h"
#include "model/areas/StatRow.h"

namespace pebblor {

struct RefMiningFactory : RefBase<RefMiningFactory> {
  static constexpr std::string_view kKeyColumn = "Index";

  MiningFactoryType type = Row().GetEnum<MiningFactoryType>("MiningFactoryType");
  StatRow stat{Row()};
};

// Gold for the step from this level to the next.
struct RefMiningFactoryLvCost : RefBase<RefMiningFactoryLvCost> {
  // A row is keyed by level, so one lookup gives the prices of all three stats for that step.
  static constexpr std::string_view kKeyColumn = "Lv";

  double productSpeed = Row().GetDouble("ProductSpeed");
  double gemPrice = Row().GetDouble("GemPrice");
  double excavatorCount = Row().GetDouble("ExcavatorCount");
};

}  // namespace pebblor
