/*
 * Owns the researches of one world and derives which of them is current. They sit in a deque,
 * whose elements keep their addresses as it grows, so the area groups, the conditions and
 * m_curResearch can hold plain pointers to them.
 */
#include "model/research/ResearchGroup.h"

#include <algorithm>
#include <ranges>

namespace pebblor {

std::vector<ResearchInfo*> ResearchAreaGroup::GetInfoList(int step) const {
  const auto found = m_stepDic.find(step);
  return found == m_stepDic.end() ? std::vector<ResearchInfo*>() : found->second;
}

float ResearchAreaGroup::GetProfit(ResearchSkillType skill) const {
  float profit = 0;
  for (const ResearchInfo* info : m_stepDic | std::views::values | std::views::join) {
    profit += info->GetSkilProfit(skill);
  }
  return profit;
}

ResearchInfo* ResearchAreaGroup::GetLockInfoWithSkill(ResearchSkillType skill) const {
  for (ResearchInfo* info : m_stepDic | std::views::values | std::views::join) {
    // The map is sorted, so a lower step is found before a higher one.
    if (!info->IsUnlock() && info->HasSkill(skill)) return info;
  }
  return nullptr;
}

ResearchGroup::ResearchGroup(int worldID) : m_worldID(worldID) {
  // Gives an area without rows an empty group instead of null.
  for (const auto& area : kEnumerators<ResearchArea>) m_areaDic.try_emplace(area.value);
  for (const RefResearch& row : RefResearch::Rows()) m_areaDic[row.researchArea].Add(m_infos.emplace_back(*this, row));
  // A condition may name a row further down the table, so all researches must exist first.
  for (ResearchInfo& info : m_infos) info.ResolveConditions();
  RefreshState();
}

const ResearchAreaGroup* ResearchGroup::GetAreaGroup(ResearchArea area) const {
  const auto found = m_areaDic.find(area);
  return found == m_areaDic.end() ? nullptr : &found->second;
}

ResearchInfo* ResearchGroup::GetInfo(int index) {
  const auto found = std::ranges::find(m_infos, index, [](const ResearchInfo& info) { return info.Ref().index; });
  return found == m_infos.end() ? nullptr : &*found;
}

void ResearchGroup::RefreshState() {
  // A claimed research has progress 1 and could not be displaced in SetResearch, so it has to go
  // before the loop.
  if (m_curResearch && m_curResearch->IsUnlock()) m_curResearch = nullptr;
  for (ResearchInfo& info : m_infos) {
    info.RefrshState();
    if (info.State() == ResearchState::Researching || info.State() == ResearchState::ResearchComplete) {
      SetResearch(info);
    }
  }
}

void ResearchGroup::SetResearch(ResearchInfo& info) {
  // The one furthest along wins: 0.7 replaces 0.4, and on a tie the one already held stays.
  if (!m_curResearch || m_curResearch->GetTimeProgress() < info.GetTimeProgress()) m_curResearch = &info;
}

}  // namespace pebblor
