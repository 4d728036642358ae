/*
 * Reads a row of the world table into typed fields while the object is built, with the Index
 * column as the key for lookups.
 */
#pragma once

#include "framework/tables/RefBase.h"
#include "model/worlds/WorldType.h"

namespace pebblor {

struct RefWorld : RefBase<RefWorld> {
  static constexpr std::string_view kKeyColumn = "Index";

  // The world's id.
  int index = Row().GetInt("Index");
  WorldType worldType = Row().GetEnum<WorldType>("WorldType");
  std::string worldName = Row().GetString("WorldName");
  std::string icon = Row().GetString("Icon");
  std::string desc = Row().GetString("Desc");
};

}  // namespace pebblor
