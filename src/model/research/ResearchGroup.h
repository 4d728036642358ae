#pragma once

#include <deque>
#include <map>
#include <vector>

#include "model/research/ResearchInfo.h"

namespace pebblor {

// The research tree of one area of one world.
class ResearchAreaGroup {
 public:
  void Add(ResearchInfo& info) { m_stepDic[info.Ref().step].push_back(&info); }

  int MaxStep() const { return m_stepDic.empty() ? 0 : m_stepDic.rbegin()->first; }
  // In table order; empty for a step without research.
  std::vector<ResearchInfo*> GetInfoList(int step) const;

  float GetProfit(ResearchSkillType skill) const;
  // The first research with that skill that is not claimed yet, or null.
  ResearchInfo* GetLockInfoWithSkill(ResearchSkillType skill) const;

 private:
  std::map<int, std::vector<ResearchInfo*>> m_stepDic;
};

// All research of one world, of which one runs at a time.
class ResearchGroup {
 public:
  explicit ResearchGroup(int worldID);
  ResearchGroup(const ResearchGroup&) = delete;

  int WorldID() const { return m_worldID; }
  // Both are null for what does not exist.
  const ResearchAreaGroup* GetAreaGroup(ResearchArea area) const;
  ResearchInfo* GetInfo(int index);
  // The research that is running or waits to be claimed, or null.
  ResearchInfo* CurResearch() const { return m_curResearch; }

  // Derives every research's state, and which is the current one.
  void RefreshState();

 private:
  void SetResearch(ResearchInfo& info);

  int m_worldID;
  std::deque<ResearchInfo> m_infos;
  std::map<ResearchArea, ResearchAreaGroup> m_areaDic;
  ResearchInfo* m_curResearch = nullptr;
};

}  // namespace pebblor
