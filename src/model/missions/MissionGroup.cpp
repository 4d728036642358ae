/*
 * Keeps a world's three mission slots supplied. SetMissionInfo gives a slot the next fixed mission
 * that is still idle, or a random one when none is left; progress then comes in through
 * MissionValueAdd, and AllComplete refills the slots once the three rewards are collected.
 * InitCurMission must follow the constructor, because a slot finds its saved mission in the list
 * built there. Once the town is finished, SettleOrderMissions deals with missions that could no
 * longer be done.
 */
#include "model/missions/MissionGroup.h"

#include <algorithm>
#include <array>

#include "framework/ToolMgr.h"
#include "model/SavedLimits.h"
#include "model/ads/QelAdMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/buildings/BuildingMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/missions/MissionMgr.h"
#include "platform/core/Random.h"

namespace pebblor {
namespace {

using ToolMgr::RangeWithMax;

constexpr int kMaxSelectMission = 3;
// The mission guide ends with this many groups.
constexpr int kGuidedGroups = 3;
// The first world's first groups are quickly done, and pay less.
constexpr int kEarlyGroups = 6;
constexpr int kEarlyGroupReward = 5;
constexpr int kGroupReward = 10;

// A random mission's target is `unit` times a draw from `min` to `max`; for gold that is seconds of income.
struct RandomMission {
  MissionType type;
  int min;
  int max;
  int unit;
};
// For EarnCash a draw of 3 makes 3 * 600 = 1800 seconds, which SetRandomMission multiplies by the
// income per second. For ClickAcc a draw of 7 makes 35.
constexpr std::array<RandomMission, 5> kRandomMissions{{
    {MissionType::EarnCash, 2, 5, 600},
    {MissionType::CompleteOrder, 3, 5, 1},
    {MissionType::OpenChest, 1, 3, 1},
    {MissionType::UseTimeAcc, 1, 3, 1},
    {MissionType::ClickAcc, 5, 10, 5},
}};
static_assert(kRandomMissions.size() > kMaxSelectMission + 1,
              "A type must be left that no slot holds, besides orders in a finished town");
// These are diamonds: a random mission has no row, and MissionInfo::GetRewardType then answers
// Diamond.
constexpr int kMinRandomReward = 3;
constexpr int kMaxRandomReward = 5;

}  // namespace

MissionGroup::MissionGroup(int worldID) : m_worldID(worldID) {
  const std::string key = Format("CompleteMissionGroupCount_{0}", worldID);
  m_completeGroupCount = LoadCount(key);
  // A count of 0 does not tell a new save from one where no group is finished yet, so the key
  // itself is tested.
  if (worldID == WorldMgr::kFirstWorldID && !LocalSave::HasKey(key)) {
    m_completeGroupCount = 0;
    QelAdMgr::Instance().TrackEvent("FixedMissionComplete:0");
  }
  AddRowsOf(worldID);
  if (m_missionDataList.empty()) AddRowsOf(WorldMgr::Instance().GetWorldModelID(worldID));
}

// `worldID` only chooses the rows; the states are saved under m_worldID, so worlds that share rows
// progress separately. Call it from the constructor alone: the slots keep pointers into this
// vector, and growing it later could leave them dangling.
void MissionGroup::AddRowsOf(int worldID) {
  for (const RefMission& row : RefMission::Rows()) {
    if (row.factorId == worldID) m_missionDataList.emplace_back(m_worldID, row);
  }
}

void MissionGroup::InitCurMission() {
  for (int index = 0; index < kMaxSelectMission; ++index) {
    MissionInfo& slot = m_curMissionList.emplace_back(*this, index);
    if (!slot.IsFilled()) SetMissionInfo(slot);
  }
}

MissionData* MissionGroup::GetMissionData(int missionID) {
  const auto found =
      std::ranges::find(m_missionDataList, missionID, [](const MissionData& data) { return data.Ref().missionId; });
  return found == m_missionDataList.end() ? nullptr : &*found;
}

// The slots count the amount before orders are settled, so a mission that this very order fulfils
// gets there by its own progress.
void MissionGroup::MissionValueAdd(MissionType type, double amount) {
  for (MissionInfo& slot : m_curMissionList) {
    if (slot.Type() == type) slot.AddValue(amount);
  }
  // The town has taken the collected order's building by now. A random mission waits for the start of play, so that
  // none changes its type under the player's eyes.
  if (type == MissionType::CompleteOrder) SettleOrderMissions(false);
}

int MissionGroup::GetCompleteCount() const {
  return static_cast<int>(std::ranges::count_if(m_curMissionList, &MissionInfo::CanComplete));
}

bool MissionGroup::IsCurMissionAllComplete() const {
  // Complete means that the reward was collected. A slot that has merely reached its target is
  // still Doing.
  return std::ranges::count(m_curMissionList, MissionState::Complete, &MissionInfo::State) == kMaxSelectMission;
}

int MissionGroup::TotalReward() const {
  // In the first world, counts 0 to 5 pay 5 and later ones 10. AllComplete raises the count, so
  // asking after it would give 10 for the sixth group instead of 5.
  return m_worldID == WorldMgr::kFirstWorldID && CompleteGroupCount() < kEarlyGroups ? kEarlyGroupReward : kGroupReward;
}

void MissionGroup::AllComplete() {
  if (!IsCurMissionAllComplete()) return;
  m_completeGroupCount += 1;
  for (MissionInfo& slot : m_curMissionList) SetMissionInfo(slot);
  // A fixed row may ask for orders, and a random mission is never drawn for them in a finished town.
  SettleOrderMissions(false);
  Send::SendMsg(SendType::MissionChange);

  MissionMgr& missions = MissionMgr::Instance();
  // The guide flag, and not the count, makes this happen once: it is cleared here, while the count
  // goes on rising.
  if (CompleteGroupCount() >= kGuidedGroups && missions.MissionGuide()) {
    missions.SetMissionGuide(false);
    ManagerCardMgr::Instance().SetTutorial(MgrTutorialType::FreeMgrChest, true);
  }
}

void MissionGroup::SetMissionInfo(MissionInfo& slot) {
  const auto next = std::ranges::find(m_missionDataList, MissionState::Idle, &MissionData::State);
  if (next == m_missionDataList.end()) return SetRandomMission(slot);
  // Marked at once, so that the next slot to be filled moves on to the following row.
  next->SetState(MissionState::Doing);
  slot.SetData(*next);
}

// Collected missions and those ready to collect are left alone. A fixed mission is raised to its
// target, and the player still collects its reward.
bool MissionGroup::SettleOrderMissions(bool replaceRandom) {
  if (!IsTownComplete()) return false;
  bool changed = false;
  for (MissionInfo& slot : m_curMissionList) {
    if (slot.Type() != MissionType::CompleteOrder || slot.State() != MissionState::Doing || slot.CanComplete() ||
        (!slot.IsFixed() && !replaceRandom)) {
      continue;
    }
    if (slot.IsFixed()) {
      slot.Fulfil();
    } else {
      SetRandomMission(slot);
    }
    changed = true;
  }
  return changed;
}

bool MissionGroup::IsTownComplete() const {
  const BuildingGroup* town = BuildingMgr::Instance().GetGroup(m_worldID);
  // A world without a building group counts as unfinished, so its order missions stay.
  return town && town->IsComplete();
}

void MissionGroup::SetRandomMission(MissionInfo& slot) {
  const bool townComplete = IsTownComplete();
  std::vector candidates(kRandomMissions.begin(), kRandomMissions.end());
  std::erase_if(candidates, [this, townComplete](const RandomMission& mission) {
    // The slot being refilled still shows its old type here, so it does not get the same type
    // twice running. At worst three types are held and orders are ruled out, which leaves one of
    // the five.
    return std::ranges::count(m_curMissionList, mission.type, &MissionInfo::Type) > 0 ||
           (mission.type == MissionType::CompleteOrder && townComplete);
  });
  const RandomMission& mission = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  const int reward = RangeWithMax(kMinRandomReward, kMaxRandomReward);
  double target = RangeWithMax(mission.min, mission.max) * mission.unit;
  // The income is read once, at the draw, so later growth makes the mission quicker and does not
  // move its target.
  if (mission.type == MissionType::EarnCash) target *= MachineMgr::Instance().GetSecondIncome();
  slot.SetData(mission.type, target, reward);
}

}  // namespace pebblor
