#pragma once

#include <deque>
#include <vector>

#include "model/missions/MissionData.h"
#include "model/missions/MissionInfo.h"

namespace pebblor {

// One world's missions: three at a time, first the fixed ones in table order and then random ones without end.
class MissionGroup {
 public:
  // A world without rows of its own takes those of the world that it looks like.
  explicit MissionGroup(int worldID);
  MissionGroup(const MissionGroup&) = delete;

  // Loads the slots, and fills those that hold no mission.
  void InitCurMission();

  int WorldID() const { return m_worldID; }
  std::deque<MissionInfo>& CurMissionList() { return m_curMissionList; }
  // Null for a mission that is not this world's.
  MissionData* GetMissionData(int missionID);

  // The order that finishes the town settles the missions that ask for more: see SettleOrderMissions.
  void MissionValueAdd(MissionType type, double amount);
  // Slots whose reward can be collected now.
  int GetCompleteCount() const;

  bool IsCurMissionAllComplete() const;
  // The diamonds for all three. The caller of AllComplete pays them first.
  int TotalReward() const;
  // Counts the group and fills the slots again, if all three are complete.
  void AllComplete();
  // At the start of play, when a random mission may change its type too: see SettleOrderMissions.
  bool SettleOrderMissionsAtStart() { return SettleOrderMissions(true); }
  int CompleteGroupCount() const { return m_completeGroupCount; }

 private:
  void AddRowsOf(int worldID);
  bool IsTownComplete() const;
  // A finished town takes no more orders. There a mission to complete some that is not done counts as done when it is
  // fixed, and gets another type when it is random and `replaceRandom`. True when a slot changed.
  bool SettleOrderMissions(bool replaceRandom);
  void SetMissionInfo(MissionInfo& slot);
  void SetRandomMission(MissionInfo& slot);

  int m_worldID;
  std::vector<MissionData> m_missionDataList;
  std::deque<MissionInfo> m_curMissionList;
  Saved<int> m_completeGroupCount;
};

}  // namespace pebblor
