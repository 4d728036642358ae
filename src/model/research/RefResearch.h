#pragma once

#include <string>
#include <vector>

#include "framework/tables/RefBase.h"
#include "model/research/ResearchTypes.h"

namespace pebblor {

struct RefResearch : RefBase<RefResearch> {
  static constexpr std::string_view kKeyColumn = "Index";

  int index = Row().GetInt("Index");
  ResearchArea researchArea = Row().GetEnum<ResearchArea>("ResearchArea");
  ResearchType researchType = Row().GetEnum<ResearchType>("ResearchType");
  // Its row in the tree, from 1.
  int step = Row().GetInt("Step");
  // Seconds for the skills that shorten a loading time, else percent.
  float profit = Row().GetFloat("Profit");
  // Seconds.
  int time = Row().GetInt("Time");
  // The researches that must be claimed first; 0 is none.
  std::vector<int> conditions = Row().GetIntList("Conditions");
  // Values of ResearchSkillType.
  std::vector<int> researchSkills = Row().GetIntList("ResearchSkills");
  std::string iconStr = Row().GetString("IconStr");
  std::string title = Row().GetString("Title");
  std::string title2 = Row().GetString("Title2");
  std::string desc = Row().GetString("Desc");
};

}  // namespace pebblor
