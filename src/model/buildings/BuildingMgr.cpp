/*
 * Finds the site that orders are for by walking up from site 0, with the RefSite rows as the
 * limit. GetInfo creates each site it passes, and an empty table gives site 0.
 */
#include "model/buildings/BuildingMgr.h"

#include <algorithm>

#include "model/buildings/RefSite.h"

namespace pebblor {

BuildingInfo& BuildingGroup::CurSite() {
  const int last = std::max(static_cast<int>(RefSite::CacheMap().size()) - 1, 0);
  int index = 0;
  while (index < last && GetInfo(index).IsComplete()) ++index;
  return GetInfo(index);
}

}  // namespace pebblor
