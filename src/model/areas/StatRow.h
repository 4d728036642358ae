#pragma once

#include <string>
#include <vector>

#include "framework/tables/TableRow.h"

namespace pebblor {

// The columns that the five stat tables share.
struct StatRow {
  explicit StatRow(const TableRow& row)
      : defaultLv(row.GetInt("DefaultLv")),
        maxLv(row.GetString("MaxLv")),
        maxLvStepList(row.GetIntList("MaxLv")),
        iconStr(row.GetString("IconStr")),
        desc(row.GetString("Desc")) {}

  // The cap of the last tier.
  int TopLv() const { return maxLvStepList.empty() ? defaultLv : maxLvStepList.back(); }

  int defaultLv;
  // The level cap of each tier: as written, and as numbers.
  std::string maxLv;
  std::vector<int> maxLvStepList;
  std::string iconStr;
  std::string desc;
};

}  // namespace pebblor
