#pragma once

#include "framework/tables/RefBase.h"
#include "model/areas/AreaTypes.h"
#include "model/areas/StatRow.h"

namespace pebblor {

struct RefAutoArea : RefBase<RefAutoArea> {
  static constexpr std::string_view kKeyColumn = "Index";

  AutoAreaDataType type = Row().GetEnum<AutoAreaDataType>("AutoAreaDataType");
  StatRow stat{Row()};
};

// Gold for the step from this level to the next.
struct RefAutoAreaLvCost : RefBase<RefAutoAreaLvCost> {
  static constexpr std::string_view kKeyColumn = "Lv";

  double rigSpeed = Row().GetDouble("RigSpeed");
  double rigCapacity = Row().GetDouble("RigCapacity");
};

}  // namespace pebblor
