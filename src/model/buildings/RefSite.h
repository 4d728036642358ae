#pragma once

#include "framework/tables/RefBase.h"

namespace pebblor {

struct RefSite : RefBase<RefSite> {
  static constexpr std::string_view kKeyColumn = "Site";

  // From 1, nearest first.
  int site = Row().GetInt("Site");
  // In percent of the forklifts' estimated rate.
  int orderShare = Row().GetInt("OrderShare");
};

}  // namespace pebblor
