/*
 * Answers questions about research by finding the world's group, then the area or the single
 * research in it. A missing group ends as null, 0 or false, so callers may ask about worlds
 * without research. Only the current world's research is checked in each update; the others run on
 * the wall clock and need no ticking.
 */
#include "model/research/ResearchMgr.h"

namespace pebblor {

void ResearchMgr::Init() { m_groupDic.Build(); }

void ResearchMgr::m_Update() {
  const ResearchGroup* group = m_groupDic.Current();
  ResearchInfo* research = group ? group->CurResearch() : nullptr;
  // A completed research stays current until it is claimed. Without the state test, its completion
  // would be announced again at every tick.
  if (research && research->State() == ResearchState::Researching) research->CheckTime();
}

ResearchGroup* ResearchMgr::GetGroup(int worldID) { return m_groupDic.Find(worldID); }

ResearchInfo* ResearchMgr::GetInfo(int worldID, int index) {
  ResearchGroup* group = GetGroup(worldID);
  return group && RefResearch::GetRef(index) ? group->GetInfo(index) : nullptr;
}

ResearchInfo* ResearchMgr::GetLockInfoWithSkill(int worldID, ResearchArea area, ResearchSkillType skill) {
  const ResearchAreaGroup* group = GetAreaGroup(worldID, area);
  return group ? group->GetLockInfoWithSkill(skill) : nullptr;
}

float ResearchMgr::GetProfit(int worldID, ResearchArea area, ResearchSkillType skill) {
  const ResearchAreaGroup* group = GetAreaGroup(worldID, area);
  return group ? group->GetProfit(skill) : 0;
}

bool ResearchMgr::CheckResearchUnlock(int worldID, int index) {
  const ResearchInfo* info = GetInfo(worldID, index);
  return info && info->IsUnlock();
}

const ResearchAreaGroup* ResearchMgr::GetAreaGroup(int worldID, ResearchArea area) {
  const ResearchGroup* group = GetGroup(worldID);
  return group ? group->GetAreaGroup(area) : nullptr;
}

}  // namespace pebblor
