/*
 * Reads the brick machine's stats and their upgrade prices from two tables, each field being
 * filled from the current row as the object is built.
 */
#pragma once

#include "framework/tables/RefBase.h"
#include "model/areas/AreaTypes.h"
#include "model/areas/StatRow.h"

namespace pebblor {

struct RefMachine : RefBase<RefMachine> {
  static constexpr std::string_view kKeyColumn = "Index";

  MachineDataType type = Row().GetEnum<MachineDataType>("MachineDataType");
  StatRow stat{Row()};
};

// Gold for the step from this level to the next.
struct RefMachineLvCost : RefBase<RefMachineLvCost> {
  // A row is keyed by level, so it holds the prices of all three stats for that step.
  static constexpr std::string_view kKeyColumn = "Lv";

  double forkliftCapacity = Row().GetDouble("ForkliftCapacity");
  double forkliftCount = Row().GetDouble("ForkliftCount");
  double station1Capacity = Row().GetDouble("Station1Capacity");
};

}  // namespace pebblor
