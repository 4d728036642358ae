#pragma once

#include "framework/tables/RefBase.h"
#include "model/RewardType.h"

namespace pebblor {

struct RefSign : RefBase<RefSign> {
  static constexpr std::string_view kKeyColumn = "Day";

  int day = Row().GetInt("Day");
  RewardType rewardType = Row().GetEnum<RewardType>("RewardType");
  // The amount; for a chest, its ChestRarity.
  int rewardNum = Row().GetInt("RewardNum");
};

}  // namespace pebblor
