#pragma once

#include "framework/tables/RefBase.h"

namespace pebblor {

BOOST_DEFINE_ENUM_CLASS(ShopManagerType, Offline, Income)

struct RefShopManager : RefBase<RefShopManager> {
  static constexpr std::string_view kKeyColumn = "Index";

  int index = Row().GetInt("Index");
  ShopManagerType type = Row().GetEnum<ShopManagerType>("ShopManagerType");
  // Hours for `Offline`; for `Income`, what it adds to the multiplier of a sale.
  float addValue = Row().GetFloat("AddValue");
  std::string iconStr = Row().GetString("IconStr");
  std::string name = Row().GetString("Name");
  std::string desc = Row().GetString("Desc");
};

}  // namespace pebblor
