/*
 * Runs one mission slot, whose fields are saved under keys made of the world and the slot's index.
 * Begin starts a mission as Doing, AddValue or Fulfil brings it to its target, and CompleteMission
 * pays and marks it Complete, in which state it waits for the group to refill it. A fixed mission
 * takes its texts and reward from its row, a random one from saved values and defaults. Progress
 * is the slot's own, except where RefreshData reads a record that MissionMgr names.
 */
#include "model/missions/MissionInfo.h"

#include <algorithm>
#include <cmath>

#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/Stage.h"
#include "model/ads/QelAdMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/chests/ChestMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/missions/MissionMgr.h"

namespace pebblor {
namespace {

// The mission that asks for a chest to be opened before the player has a way to get one.
constexpr int kGiftChestMissionID = 301;
constexpr double kSecondsPerMinute = 60;

// Conditions on gold are minutes of income: 3 at 50 gold a second is 50 * 3 * 60 = 9000. A Global
// mission takes its condition as a plain amount, and so do missions that count other things.
double TargetOf(const RefMission& row) {
  const bool countsGold = row.missionType == MissionType::EarnCash || row.missionType == MissionType::SpendCash;
  if (!countsGold || row.missionMethod == MissionMethod::Global) return row.condition;
  return MachineMgr::Instance().GetSecondIncome() * row.condition * kSecondsPerMinute;
}

double LoadFigure(std::string_view key) { return std::nearbyint(LoadAmount(key)); }

void SaveFigure(std::string_view key, double figure) { LocalSave::SetString(key, FormatNumber(figure, "0")); }

}  // namespace

MissionInfo::MissionInfo(MissionGroup& group, int missionIndex) : m_group(group), m_missionIndex(missionIndex) {
  InitData();
}

// A mission whose reward was collected still fills its slot, so loading does not replace it before
// its group is finished.
bool MissionInfo::IsFilled() const {
  return m_targetValue > 0 && Type() != MissionType::Null && State() != MissionState::Idle;
}

// This can exceed 1, since the last amount added is not cut off at the target: 9 of 10 plus 5
// gives 1.4.
float MissionInfo::GetPercent() const { return m_targetValue > 0 ? static_cast<float>(m_curValue / m_targetValue) : 0; }

void MissionInfo::AddValue(double amount) {
  // A global mission ignores `amount` and reads the record again, so the record has to be up to
  // date before this call.
  if (IsGlobalMission()) {
    RefreshData();
  } else if (State() == MissionState::Doing && m_curValue < m_targetValue) {
    SetCurValue(AddToAmount(m_curValue, amount));
  }
}

void MissionInfo::Fulfil() {
  if (State() == MissionState::Doing && m_curValue < m_targetValue) SetCurValue(m_targetValue);
}

bool MissionInfo::CanComplete() const {
  return State() == MissionState::Doing && m_targetValue > 0 && m_curValue >= m_targetValue;
}

void MissionInfo::CompleteMission() {
  if (!CanComplete()) return;
  // Fetched before the messages go out, so the event below names the completed mission even if a
  // listener refills the slot.
  const RefMission* row = m_missionData ? &m_missionData->Ref() : nullptr;
  // Set before Pay, so that a second call during the payment stops at CanComplete.
  m_missionState = MissionState::Complete;
  if (m_missionData) m_missionData->SetState(MissionState::Complete);
  Pay();
  MissionMgr::Instance().RefreshMissionTip();
  Send::SendMsg(SendType::MissionComplete, m_missionIndex);
  QelAdMgr::Instance().ShowInterstitialAD();
  if (row && row->index != 0 && m_group.WorldID() == WorldMgr::kFirstWorldID) {
    QelAdMgr::Instance().TrackEvent(Format("FixedMissionComplete:{0}", row->index));
  }
}

void MissionInfo::Pay() const {
  if (GetRewardType() == RewardType::Coin) CurrencyMgr::Instance().AddCoin(GetReward());
  if (GetRewardType() == RewardType::Diamond) CurrencyMgr::Instance().AddDiamond(GetReward());
}

RewardType MissionInfo::GetRewardType() const {
  return m_missionData ? m_missionData->Ref().rewardType : RewardType::Diamond;
}

// `m_reward` is a number of diamonds, or seconds of income for coins. With a bonus effect of 0.25,
// 4 diamonds become 5, and 600 seconds at 50 gold become 600 * 50 * 1.25 = 37500. Coins follow the
// income at the time of the call.
double MissionInfo::GetReward() const {
  const float bonus = 1 + MissionMgr::Instance().MissionRewardEffect();
  if (GetRewardType() != RewardType::Coin) return ToInt(bonus * static_cast<float>(m_reward.Get()));
  return std::nearbyint(MachineMgr::Instance().GetSecondIncome() * m_reward * bonus);
}

std::string_view MissionInfo::GetDesc() const {
  return m_missionData ? m_missionData->Ref().desc : MissionMgr::Instance().GetTypeDesc(Type());
}

std::string_view MissionInfo::GetIconStr() const {
  return m_missionData ? m_missionData->Ref().iconStr : MissionMgr::GetRandomMissionIcon(Type());
}

void MissionInfo::GotoTarget() const {
  // Types with an area of their own are dealt with here; the switch handles others, and a type in
  // neither does nothing.
  if (const auto area = MissionMgr::HasTargetArea(Type())) return Stage::Instance().GotoMissionArea(*area);
  switch (Type()) {
    case MissionType::ClickAcc:
      return Stage::Instance().SetCameraLookPos(StageTarget::AnyForklift);
    case MissionType::CompleteOrder:
      return Stage::Instance().SetCameraLookPos(StageTarget::CurBuildingArea);
    case MissionType::UpgradeManager:
    case MissionType::NewManager:
    case MissionType::OpenChest:
      return Screens::Instance().OpenChestShop();
    case MissionType::UseTimeAcc:
      return Screens::Instance().OpenTimeWarpShop();
    default:
      return;
  }
}

void MissionInfo::SetData(MissionData& data) {
  const RefMission& row = data.Ref();
  Begin(&data, row.missionType, TargetOf(row), row.rewardValue);
  if (row.missionId == kGiftChestMissionID) ChestMgr::Instance().AddChest(ChestRarity::Free);
}

void MissionInfo::SetData(MissionType type, double target, int reward) { Begin(nullptr, type, target, reward); }

void MissionInfo::Begin(MissionData* data, MissionType type, double target, int reward) {
  // First, since whether the progress is saved depends on the new mission and not on the one it replaces.
  m_missionData = data;
  m_dataID = data ? data->Ref().missionId : 0;
  m_type = type;
  m_missionState = MissionState::Doing;
  m_reward = reward;
  SetCurValue(0);
  SetTargetValue(target);
  // For a mission that reads a record this replaces the 0 set above, so it can begin partly or
  // wholly done.
  RefreshData();
}

void MissionInfo::InitData() {
  m_dataID.Load(Key("MissionDataID"));
  m_type = LoadEnum<MissionType>(Key("MissionType"));
  m_missionState = LoadEnum<MissionState>(Key("CurMissiongState"));
  m_reward = LoadCount(Key("MissionReward"));
  // Null for a random mission, which then runs on its saved type, reward and target alone.
  m_missionData = m_group.GetMissionData(m_dataID);
  if (!m_missionData) return RefreshData();

  const RefMission& row = m_missionData->Ref();
  // The row now has another type than the saved one, so the old progress means nothing and the
  // mission starts again.
  if (row.missionType != Type()) return SetData(*m_missionData);
  m_reward = row.rewardValue;
  // Other targets stay as saved: working out a gold target again would raise it along with the
  // income.
  if (IsGlobalMission()) SetTargetValue(row.condition);
  RefreshData();
}

void MissionInfo::RefreshData() {
  // NewManager reads the record whatever its method is.
  const bool readsRecord = IsGlobalMission() || Type() == MissionType::NewManager;
  m_curValue = LoadFigure(readsRecord ? MissionMgr::GetRecordKey(Type(), m_group.WorldID()) : Key("MissionCur"));
  m_targetValue = LoadFigure(Key("MissionTarget"));
}

bool MissionInfo::IsGlobalMission() const {
  return m_missionData && m_missionData->Ref().missionMethod == MissionMethod::Global;
}

void MissionInfo::SetCurValue(double value) {
  m_curValue = std::nearbyint(value);
  // Global progress belongs to the shared record, so the slot keeps no copy of it.
  if (!IsGlobalMission()) SaveFigure(Key("MissionCur"), m_curValue);
}

void MissionInfo::SetTargetValue(double value) {
  m_targetValue = std::nearbyint(value);
  SaveFigure(Key("MissionTarget"), m_targetValue);
}

std::string MissionInfo::Key(std::string_view name) const {
  // World 2, slot 0 and "MissionCur" give "2_MissionCur_0".
  return Format("{0}_{1}_{2}", m_group.WorldID(), name, m_missionIndex);
}

}  // namespace pebblor
