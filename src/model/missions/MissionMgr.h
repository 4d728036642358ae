#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "framework/bus/Send.h"
#include "model/areas/AreaTypes.h"
#include "model/managers/ManagerCardTypes.h"
#include "model/missions/MissionGroup.h"
#include "model/worlds/PerWorld.h"

namespace pebblor {

class Image;
class Text;

// The missions of every world. They advance by the message MissionValueAdd.
class MissionMgr : public Singleton<MissionMgr> {
 public:
  static constexpr std::string_view kMissionGuideKey = "MissionGuide";

  // The area whose upgrades advance that type, if there is one.
  static std::optional<AreaType> HasTargetArea(MissionType type);
  // The saved key of the best figure that was ever reported for that type.
  static std::string GetRecordKey(MissionType type, int worldID);
  static std::string_view GetRandomMissionIcon(MissionType type);

  // A figure of that mission as it is shown: gold in the money's short form, anything else as a count.
  static std::string FigureText(const MissionInfo& info, double figure);
  // Fill a view's label or picture.
  static void SetDesc(Text& text, const MissionInfo& info);
  static void SetIcon(Image& image, const MissionInfo& info);
  static void SetRewardIcon(Image& image, RewardType type);
  static void SetRewardValue(Text& text, const MissionInfo& info);

  void Init();
  // At each start of play, when the current world's town is in the scene.
  void StartBattle();

  // Null for a world that does not exist.
  MissionGroup* GetGroup(int worldID);

  // These are about the current world.
  std::vector<MissionInfo*> GetInfoList();
  // The unfinished mission that is furthest on, or null: of all, or of those that an area's upgrades advance.
  MissionInfo* GetCurMission();
  MissionInfo* GetAreaMission(AreaType areaType);
  bool IsCurMissionAllComplete();
  // See MissionGroup::AllComplete.
  void CurMissionAllComplete();
  // Rewards waiting to be collected, when last counted. RefreshMissionTip counts and announces a change.
  int CompleteCount() const { return m_completeCount; }
  void RefreshMissionTip();

  // Whether the player is still being shown the way through the first missions.
  bool MissionGuide() const { return m_missionGuide; }
  void SetMissionGuide(bool on);

  // Empty for a type that no row counts from its start.
  std::string_view GetTypeDesc(MissionType type) const;
  // The office managers' bonus on rewards, as a fraction.
  float MissionRewardEffect() const { return m_missionRewardEffect; }

 private:
  void InitMsg();
  MissionInfo* FurthestMission(std::optional<AreaType> areaType);
  void RefreshMgrSkillEffect();
  void MissionValueAdd(MissionType type, double amount, int worldID);
  void MgrCardAssignChange(ManagerCardType type);
  void WorldChange();

  PerWorld<MissionGroup> m_groupDic;
  std::map<MissionType, std::string_view> m_typeDescDic;
  std::map<MissionType, MissionMethod> m_methodTypeDic;
  float m_missionRewardEffect = 0;
  int m_completeCount = 0;
  Saved<bool> m_missionGuide;
  Listeners m_listeners;
};

}  // namespace pebblor
