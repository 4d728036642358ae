#pragma once

#include <array>

#include "model/Stage.h"
#include "model/areas/AreaTypes.h"
#include "model/managers/ManagerCardTypes.h"
#include "model/missions/MissionTypes.h"
#include "model/research/ResearchTypes.h"
#include "model/tutorial/BaseTutorialState.h"

namespace pebblor {

// All that sets one stat apart from the others.
struct StatRule {
  // Before bonuses.
  float (*value)(int lv) = [](int) { return 0.f; };
  // These raise the value by their sum.
  std::array<ManagerCardSkill, 2> skills{};
  ResearchSkillType research = ResearchSkillType::None;
  bool scalesWithWorld = false;

  // Gold for the next level before the discount; 0 when it is not for sale.
  double (*price)(int lv) = [](int) { return 0.; };
  ManagerCardSkill discount = ManagerCardSkill::None;

  // Hears each new level.
  MissionType mission = MissionType::Null;
  // The vehicle that a level adds.
  StageTarget spawns = StageTarget::None;
  // The tutorial step in which the first upgrade is free.
  BaseTutorialState freeAt = BaseTutorialState::None;
};

StatRule RuleOf(StatKey stat);

}  // namespace pebblor
