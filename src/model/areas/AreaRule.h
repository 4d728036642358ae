#pragma once

#include <span>
#include <string_view>

#include "framework/bus/SendType.h"
#include "model/areas/AreaTypes.h"
#include "model/managers/ManagerCardTypes.h"
#include "model/research/ResearchTypes.h"

namespace pebblor {

// A research bonus and the tree that gives it.
struct ResearchBonus {
  ResearchArea area;
  ResearchSkillType skill;
};

// All that sets one kind of area apart from the others, its stats aside.
struct AreaRule {
  // Empty for an area without tiers, which takes no bonuses either.
  std::string_view tierKey;
  // Sent after a new level or a change of bonuses.
  SendType upgradeMsg;
  SendType effectMsg;
  bool promptsRating = false;

  ManagerCardType cardType = ManagerCardType::All;
  std::span<const ManagerCardSkill> skills;
  std::span<const ResearchBonus> research;
};

const AreaRule& RuleOf(AreaType area);

}  // namespace pebblor
