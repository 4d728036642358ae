/*
 * Reads the office's stats and their upgrade prices from two tables, filling each field as the
 * object is built.
 */
#pragma once

#include "framework/tables/RefBase.h"
#include "model/areas/AreaTypes.h"
#include "model/areas/StatRow.h"

namespace pebblor {

struct RefOffice : RefBase<RefOffice> {
  static constexpr std::string_view kKeyColumn = "Index";

  OfficeDataType type = Row().GetEnum<OfficeDataType>("OfficeDataType");
  StatRow stat{Row()};
};

// Gold for the step from this level to the next.
struct RefOfficeLvCost : RefBase<RefOfficeLvCost> {
  // Keyed by level: one row prices the next step of all three stats.
  static constexpr std::string_view kKeyColumn = "Lv";

  double brickPrice = Row().GetDouble("BrickPrice");
  double truckSpeed = Row().GetDouble("TruckSpeed");
  double forkliftSpeed = Row().GetDouble("ForkliftSpeed");
};

}  // namespace pebblor
