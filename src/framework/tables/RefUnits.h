#pragma once

#include "framework/tables/RefBase.h"

namespace pebblor {

// The suffix of a large number: row 0 is for thousands, row 1 for millions, and so on.
struct RefUnits : RefBase<RefUnits> {
  static constexpr std::string_view kKeyColumn = "UnitsID";

  std::string part = Row().GetString("Part");
};

}  // namespace pebblor
