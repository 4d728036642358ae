#pragma once

#include <cstdint>
#include <vector>

#include "framework/IntervalTimer.h"
#include "framework/Saved.h"
#include "model/research/RefResearch.h"

namespace pebblor {

class ResearchGroup;

// One research in one world. It is started for gold, runs on the wall clock and gives its bonus once claimed.
class ResearchInfo {
 public:
  ResearchInfo(ResearchGroup& group, const RefResearch& refResearch);

  const RefResearch& Ref() const { return m_refResearch; }
  ResearchGroup& Group() const { return m_group; }
  ResearchState State() const { return m_state; }
  // Whether it has been claimed.
  bool IsUnlock() const { return m_isUnlock; }
  const std::vector<const ResearchInfo*>& ConditionsList() const { return m_conditionsList; }

  bool HasSkill(ResearchSkillType skill) const;
  // 0 until claimed. Then 1 for a skill that unlocks, seconds for a loading time, and a fraction for the rest.
  float GetSkilProfit(ResearchSkillType skill) const;

  // Within 0..1.
  float GetTimeProgress() const;
  // Seconds from start to end.
  std::int64_t GetNeedTime() const { return m_refResearch.time; }
  // Gold.
  double GetResearchCost() const;
  // Diamonds, for each minute begun of the time left, and for one minute at least.
  int GetSkipCost() const;

  // Both pay without testing the wallet. Skip also claims.
  void StartResearch();
  void Skip();
  // An advert's reward: it ends three minutes sooner.
  void ReduceTime();
  // Claims it.
  void Unlock();

  // Called by its group: once all of the world's researches exist, after any of them changed, and in every frame.
  void ResolveConditions();
  void RefrshState();
  void CheckTime();

 private:
  bool IsStarted() const { return m_researchTime != 0; }
  // Negative once its time has passed.
  std::int64_t SecondsLeft() const;
  bool IsCurWorld() const;

  ResearchGroup& m_group;
  const RefResearch& m_refResearch;
  std::vector<const ResearchInfo*> m_conditionsList;
  ResearchState m_state = ResearchState::Lock;
  Saved<bool> m_isUnlock;
  // When it was started; 0 until then.
  Saved<std::int64_t> m_researchTime;
  IntervalTimer m_checkTimer;
};

}  // namespace pebblor
