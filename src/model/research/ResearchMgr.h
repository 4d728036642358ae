#pragma once

#include "framework/Singleton.h"
#include "model/research/ResearchGroup.h"
#include "model/worlds/PerWorld.h"

namespace pebblor {

// The research of every world, and the bonuses that it has earned.
class ResearchMgr : public Singleton<ResearchMgr> {
 public:
  void Init();
  // Notices when the current world's research has run its time.
  void m_Update();

  // Each is null for what does not exist; an index without a row is also logged.
  ResearchGroup* GetGroup(int worldID);
  ResearchInfo* GetInfo(int worldID, int index);
  // The first research of that area with that skill that is not claimed yet.
  ResearchInfo* GetLockInfoWithSkill(int worldID, ResearchArea area, ResearchSkillType skill);

  // The sum of ResearchInfo::GetSkilProfit over the area.
  float GetProfit(int worldID, ResearchArea area, ResearchSkillType skill);
  // Whether that research is claimed.
  bool CheckResearchUnlock(int worldID, int index);

 private:
  const ResearchAreaGroup* GetAreaGroup(int worldID, ResearchArea area);

  PerWorld<ResearchGroup> m_groupDic;
};

}  // namespace pebblor
