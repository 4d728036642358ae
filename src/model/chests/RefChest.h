#pragma once

#include <string>

#include "framework/tables/RefBase.h"
#include "model/chests/ChestTypes.h"

namespace pebblor {

struct RefChest : RefBase<RefChest> {
  static constexpr std::string_view kKeyColumn = "Index";

  int index = Row().GetInt("Index");
  ChestRarity chestRarity = Row().GetEnum<ChestRarity>("ChestRarity");
  // Diamonds.
  int baseCost = Row().GetInt("BaseCost");
  // Pieces in all, and the number of cards that they are meant to be shared among.
  int cardCount = Row().GetInt("CardCount");
  int mgrCount = Row().GetInt("MgrCount");
  // Minutes of income.
  int cashRewardTime = Row().GetInt("CashRewardTime");
  std::string iconStr = Row().GetString("IconStr");
};

}  // namespace pebblor
