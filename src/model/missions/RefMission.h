#pragma once

#include <string>

#include "framework/tables/RefBase.h"
#include "model/RewardType.h"
#include "model/missions/MissionTypes.h"

namespace pebblor {

struct RefMission : RefBase<RefMission> {
  static constexpr std::string_view kKeyColumn = "MissionId";

  int missionId = Row().GetInt("MissionId");
  // Its number in the analytics; 0 is not reported.
  int index = Row().GetInt("Index");
  MissionType missionType = Row().GetEnum<MissionType>("MissionType");
  std::string iconStr = Row().GetString("IconStr");
  MissionMethod missionMethod = Row().GetEnum<MissionMethod>("MissionMethod");
  // The world it belongs to; 0 for a row that only describes a type.
  int factorId = Row().GetInt("FactorId");
  // The target. For gold counted from the mission's start, it is minutes of income.
  int condition = Row().GetInt("Condition");
  std::string desc = Row().GetString("Desc");
  RewardType rewardType = Row().GetEnum<RewardType>("RewardType");
  // Diamonds, or seconds of income.
  int rewardValue = Row().GetInt("RewardValue");
};

}  // namespace pebblor
