#pragma once

#include <string>
#include <string_view>

#include "framework/Saved.h"
#include "model/RewardType.h"
#include "model/missions/MissionTypes.h"

namespace pebblor {

class MissionData;
class MissionGroup;

// One of a world's three mission slots, holding a fixed mission or a random one.
class MissionInfo {
 public:
  MissionInfo(MissionGroup& group, int missionIndex);

  MissionType Type() const { return m_type; }
  MissionState State() const { return m_missionState; }
  bool IsFixed() const { return m_missionData != nullptr; }
  // False when it was never filled, or what was saved is no mission.
  bool IsFilled() const;

  // Both are whole numbers, and the current one may pass the target.
  double CurValue() const { return m_curValue; }
  double TargetValue() const { return m_targetValue; }
  float GetPercent() const;
  // `amount` counts towards a mission that counts from its start; the others read their best figure again.
  void AddValue(double amount);
  // Brings the progress of an unfinished mission to its target, for one that nothing is left to advance.
  void Fulfil();

  bool CanComplete() const;
  // Pays the reward, if it can be completed.
  void CompleteMission();
  RewardType GetRewardType() const;
  // With the managers' bonus. Gold follows the present income.
  double GetReward() const;

  // An English text with a placeholder for the target: see MissionMgr::SetDesc.
  std::string_view GetDesc() const;
  std::string_view GetIconStr() const;
  // Leads the player to where this mission advances.
  void GotoTarget() const;

  // Starts a fixed mission, or a random one.
  void SetData(MissionData& data);
  void SetData(MissionType type, double target, int reward);

 private:
  void InitData();
  void RefreshData();
  void Begin(MissionData* data, MissionType type, double target, int reward);
  bool IsGlobalMission() const;
  void SetCurValue(double value);
  void SetTargetValue(double value);
  void Pay() const;
  std::string Key(std::string_view name) const;

  MissionGroup& m_group;
  int m_missionIndex;
  // Null for a random mission.
  MissionData* m_missionData = nullptr;
  Saved<int> m_dataID;
  Saved<MissionType> m_type;
  Saved<MissionState> m_missionState;
  Saved<int> m_reward;
  double m_curValue = 0;
  double m_targetValue = 0;
};

}  // namespace pebblor
