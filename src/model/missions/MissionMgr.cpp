/*
 * Routes reported progress to the missions of each world and keeps the figures that views ask for.
 * A MissionValueAdd message first updates the saved record of a Global type, then reaches the
 * world's group, and last tells the views. Init has to run before anything else, as it fills the
 * type tables, the groups and the listeners. The count of finished missions and the reward bonus
 * are cached, and are refreshed when the world changes.
 */
#include "model/missions/MissionMgr.h"

#include <cmath>

#include "model/managers/ManagerCardMgr.h"

namespace pebblor {

// The split follows the upgrade, not the thing counted: TruckCount belongs to Sand, but TruckSpeed
// to Office.
std::optional<AreaType> MissionMgr::HasTargetArea(MissionType type) {
  switch (type) {
    case MissionType::ForkliftCapacity:
    case MissionType::MachineCapacity:
    case MissionType::ProductSpeed:
    case MissionType::ForkliftCount:
      return AreaType::Machine;
    case MissionType::ExcavatorCapacity:
    case MissionType::ExcavatorSpeed:
    case MissionType::TruckCount:
    case MissionType::ExcavatorCount:
      return AreaType::Sand;
    case MissionType::BrickPrice:
    case MissionType::TruckSpeed:
    case MissionType::ForkliftSpeed:
      return AreaType::Office;
    default:
      return std::nullopt;
  }
}

// TruckSpeed in world 2 gives "TruckSpeed_2", while NewManager gives "NewManager" in any world.
// Records are saved under these keys, so another format would lose them.
std::string MissionMgr::GetRecordKey(MissionType type, int worldID) {
  // The collection of managers is the same in every world.
  return type == MissionType::NewManager ? std::string(EnumName(type)) : Format("{0}_{1}", EnumName(type), worldID);
}

std::string_view MissionMgr::GetRandomMissionIcon(MissionType type) {
  switch (type) {
    case MissionType::ClickAcc:
      return "Mission/Icon_task05";
    case MissionType::OpenChest:
      return "Mission/Icon_task08";
    case MissionType::EarnCash:
      return "Mission/Icon_task09";
    case MissionType::UseTimeAcc:
      return "Mission/Icon_task12";
    case MissionType::CompleteOrder:
      return "Mission/Icon_task13";
    default:
      return {};
  }
}

void MissionMgr::Init() {
  m_missionGuide.Load(std::string(kMissionGuideKey), true);
  RefreshMgrSkillEffect();
  for (const RefMission& row : RefMission::Rows()) {
    // The first row of a type decides its method; later rows of that type change nothing.
    m_methodTypeDic.try_emplace(row.missionType, row.missionMethod);
    // The map holds views into the rows' texts, so the rows must outlive it.
    if (row.missionMethod == MissionMethod::Single) m_typeDescDic.try_emplace(row.missionType, row.desc);
  }
  // Built after the type tables and the bonus, so that both are complete for whatever a group asks
  // while it starts its missions. The listeners come last, when there are groups to receive a
  // message.
  m_groupDic.Build();
  for (MissionGroup& group : m_groupDic.All()) group.InitCurMission();
  RefreshMissionTip();
  InitMsg();
}

void MissionMgr::StartBattle() {
  MissionGroup* group = m_groupDic.Current();
  if (!group || !group->SettleOrderMissionsAtStart()) return;
  Send::SendMsg(SendType::MissionChange);
  RefreshMissionTip();
}

void MissionMgr::InitMsg() {
  m_listeners.Add(SendType::MissionValueAdd, this, &MissionMgr::MissionValueAdd);
  m_listeners.Add(SendType::MgrCardAssignChange, this, &MissionMgr::MgrCardAssignChange);
  m_listeners.Add(SendType::WorldChange, this, &MissionMgr::WorldChange);
}

MissionGroup* MissionMgr::GetGroup(int worldID) { return m_groupDic.Find(worldID); }

std::vector<MissionInfo*> MissionMgr::GetInfoList() {
  std::vector<MissionInfo*> slots;
  if (MissionGroup* group = m_groupDic.Current()) {
    for (MissionInfo& slot : group->CurMissionList()) slots.push_back(&slot);
  }
  return slots;
}

MissionInfo* MissionMgr::GetCurMission() { return FurthestMission(std::nullopt); }

MissionInfo* MissionMgr::GetAreaMission(AreaType areaType) { return FurthestMission(areaType); }

MissionInfo* MissionMgr::FurthestMission(std::optional<AreaType> areaType) {
  MissionGroup* group = m_groupDic.Current();
  if (!group) return nullptr;
  MissionInfo* furthest = nullptr;
  for (MissionInfo& slot : group->CurMissionList()) {
    // A type without a target area gives nullopt, which equals no real area, so an area's search
    // skips it.
    if (slot.State() != MissionState::Doing || (areaType && HasTargetArea(slot.Type()) != areaType)) continue;
    if (!furthest || slot.GetPercent() > furthest->GetPercent()) furthest = &slot;
  }
  return furthest;
}

bool MissionMgr::IsCurMissionAllComplete() {
  const MissionGroup* group = m_groupDic.Current();
  return group && group->IsCurMissionAllComplete();
}

void MissionMgr::CurMissionAllComplete() {
  MissionGroup* group = m_groupDic.Current();
  if (!group) return;
  group->AllComplete();
  // A new mission may be done as it comes.
  RefreshMissionTip();
}

void MissionMgr::RefreshMissionTip() {
  const MissionGroup* group = m_groupDic.Current();
  const int count = group ? group->GetCompleteCount() : 0;
  // The new count is stored before the message goes out, so a listener that reads CompleteCount
  // sees it. An unchanged count sends nothing.
  if (std::exchange(m_completeCount, count) != count) Send::SendMsg(SendType::MissionTip);
}

void MissionMgr::SetMissionGuide(bool on) {
  m_missionGuide = on;
  if (!on) Send::SendMsg(SendType::HideMissionGuide);
}

std::string_view MissionMgr::GetTypeDesc(MissionType type) const {
  const auto found = m_typeDescDic.find(type);
  return found == m_typeDescDic.end() ? std::string_view() : found->second;
}

void MissionMgr::RefreshMgrSkillEffect() {
  m_missionRewardEffect =
      ManagerCardMgr::Instance().GetSkillEffect(ManagerCardType::Office, ManagerCardSkill::MissionReward);
}

void MissionMgr::MissionValueAdd(MissionType type, double amount, int worldID) {
  // A report with world 0 is meant for the current world.
  if (worldID == 0) worldID = WorldMgr::Instance().CurWorldID();
  const auto method = m_methodTypeDic.find(type);
  // A type that has no row has no method either, and leaves no record.
  if (method != m_methodTypeDic.end() && method->second == MissionMethod::Global) {
    const std::string key = GetRecordKey(type, worldID);
    // The record only rises, and is rounded to a whole number: 12.7 over a record of 9 is kept as
    // 13. It is written before the groups are told, because missions with Global progress read it
    // again.
    if (amount > LocalSave::GetDouble(key)) LocalSave::SetDouble(key, std::nearbyint(amount));
  }
  if (MissionGroup* group = GetGroup(worldID)) group->MissionValueAdd(type, amount);
  // Other worlds' missions can ask for managers too, and no message of their own would reach them.
  if (type == MissionType::NewManager) {
    // The amount is 0 because there is nothing more to count, only the shared record to read
    // again. The reporting world is in this loop too, and 0 adds nothing to it.
    for (MissionGroup& group : m_groupDic.All()) group.MissionValueAdd(type, 0);
  }
  Send::SendMsg(SendType::MissionValueChange);
  RefreshMissionTip();
}

void MissionMgr::MgrCardAssignChange(ManagerCardType type) {
  // The cached bonus comes from Office managers alone, so other assignments leave it as it is.
  if (type == ManagerCardType::Office) RefreshMgrSkillEffect();
}

void MissionMgr::WorldChange() {
  RefreshMgrSkillEffect();
  RefreshMissionTip();
}

}  // namespace pebblor
