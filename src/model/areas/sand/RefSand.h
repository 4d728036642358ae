/*
 * Reads the sand pit's stats and their upgrade prices from two tables, each field being filled
 * from the column that it names.
 */
#pragma once

#include "framework/tables/RefBase.h"
#include "model/areas/AreaTypes.h"
#include "model/areas/StatRow.h"

namespace pebblor {

struct RefSand : RefBase<RefSand> {
  static constexpr std::string_view kKeyColumn = "Index";

  SandDataType type = Row().GetEnum<SandDataType>("SandDataType");
  StatRow stat{Row()};
};

// Gold for the step from this level to the next.
struct RefSandLvCost : RefBase<RefSandLvCost> {
  // Keyed by level: one row prices the next step of all four stats, the trucks' included.
  static constexpr std::string_view kKeyColumn = "Lv";

  double excavatorSpeed = Row().GetDouble("ExcavatorSpeed");
  double excavatorCapacity = Row().GetDouble("ExcavatorCapacity");
  double excavatorCount = Row().GetDouble("ExcavatorCount");
  double truckCount = Row().GetDouble("TruckCount");
};

}  // namespace pebblor
