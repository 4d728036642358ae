#pragma once

#include <string>
#include <vector>

#include "framework/tables/RefBase.h"
#include "model/managers/ManagerCardTypes.h"

namespace pebblor {

struct RefManagerCard : RefBase<RefManagerCard> {
  static constexpr std::string_view kKeyColumn = "Index";

  int index = Row().GetInt("Index");
  std::string name = Row().GetString("Name");
  std::string iconStr = Row().GetString("IconStr");
  ManagerCardType managerCardType = Row().GetEnum<ManagerCardType>("ManagerCardType");
  ManagerCardRarity rarity = Row().GetEnum<ManagerCardRarity>("Rarity");
  // Rows of RefManagerCardSkill.
  std::vector<int> skills = Row().GetIntList("Skills");
};

struct RefManagerCardSkill : RefBase<RefManagerCardSkill> {
  static constexpr std::string_view kKeyColumn = "Index";

  ManagerCardSkill skill = Row().GetEnum<ManagerCardSkill>("Skill");
  std::string iconStr = Row().GetString("IconStr");
  // Fractions: the effect on a Common card of level 1, and what each rarity and each level above those adds.
  float value = Row().GetFloat("Value");
  float rarityMul = Row().GetFloat("RarityMul");
  float lvMul = Row().GetFloat("LvMul");
  std::string desc = Row().GetString("Desc");
};

struct RefManagerCardLv : RefBase<RefManagerCardLv> {
  static constexpr std::string_view kKeyColumn = "Index";

  int level = Row().GetInt("Level");
  ManagerCardRarity rarity = Row().GetEnum<ManagerCardRarity>("Rarity");
  // Pieces that it takes to reach this level from the one below.
  int exp = Row().GetInt("Exp");
};

}  // namespace pebblor
