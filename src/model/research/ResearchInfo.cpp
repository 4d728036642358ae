/*
 * Takes one research from locked to claimed. Two saved values, the claimed flag and the start
 * time, hold the truth, and m_state is derived from them. Starting and claiming write a saved
 * value first and then let the group refresh all its researches, since a claim can open others.
 * Messages go out only for the world being played.
 */
#include "model/research/ResearchInfo.h"

#include <algorithm>

#include "framework/TimeMgr.h"
#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/currency/CurrencyMgr.h"
#include "model/research/ResearchGroup.h"
#include "model/worlds/WorldMgr.h"

namespace pebblor {
namespace {

constexpr double kGoldPerStep = 100;
constexpr int kPerMinuteCost = 4;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kAdvertSeconds = 180;
constexpr float kPercent = 100;

}  // namespace

ResearchInfo::ResearchInfo(ResearchGroup& group, const RefResearch& refResearch)
    : m_group(group),
      m_refResearch(refResearch),
      m_isUnlock(Format("{0}_{1}_ResearchUnlock", group.WorldID(), refResearch.index)),
      m_researchTime(LoadTimeStamp(Format("{0}_{1}_ResearchTime", group.WorldID(), refResearch.index))) {}

bool ResearchInfo::HasSkill(ResearchSkillType skill) const {
  // The test for None keeps a 0 in the table's list from counting as a skill.
  return skill != ResearchSkillType::None && std::ranges::count(Ref().researchSkills, static_cast<int>(skill)) > 0;
}

float ResearchInfo::GetSkilProfit(ResearchSkillType skill) const {
  if (!IsUnlock() || !HasSkill(skill)) return 0;
  switch (skill) {
    case ResearchSkillType::UnlockProduct:
    case ResearchSkillType::UnlockForklift:
    case ResearchSkillType::UnlockTruck:
    case ResearchSkillType::UnlockExcavator:
    case ResearchSkillType::UnlockAutoArea:
      // The table's profit is ignored here.
      return 1;
    case ResearchSkillType::ForkliftLoadTime:
    case ResearchSkillType::TruckLoadTime:
    case ResearchSkillType::ExcavatorUnloadTime:
      return Ref().profit;
    default:
      // A profit of 25 becomes 0.25.
      return Ref().profit / kPercent;
  }
}

float ResearchInfo::GetTimeProgress() const {
  if (IsUnlock()) return 1;
  if (!IsStarted()) return 0;
  // Avoids a division by zero: a research without a duration is complete as soon as it starts.
  if (GetNeedTime() == 0) return 1;
  // With 600 seconds needed and 150 left this is 0.75. The clamp holds it at 1 after the end, and
  // at 0 if the clock was set back before the start.
  return Clamp01(1 - static_cast<float>(SecondsLeft()) / static_cast<float>(GetNeedTime()));
}

double ResearchInfo::GetResearchCost() const { return Ref().step * kGoldPerStep; }

int ResearchInfo::GetSkipCost() const {
  // A clock that was set back never makes it dearer than it was at the start.
  const std::int64_t seconds = std::max<std::int64_t>(std::min(SecondsLeft(), GetNeedTime()), 0);
  // 150 seconds left give 2 + 1 minutes and cost 12; with no time left it is still 4.
  return kPerMinuteCost * static_cast<int>(seconds / kSecondsPerMinute + 1);
}

void ResearchInfo::StartResearch() {
  CurrencyMgr::Instance().AddCoin(-GetResearchCost());
  m_researchTime = TimeMgr::GetTimeStamp();
  m_group.RefreshState();
  if (IsCurWorld()) Send::SendMsg(SendType::ResearchStart);
}

void ResearchInfo::Skip() {
  // The price depends on the start time, so it must be taken before the next line moves that.
  CurrencyMgr::Instance().AddDiamond(-GetSkipCost());
  m_researchTime = TimeMgr::GetTimeStamp() - GetNeedTime();
  Unlock();
}

void ResearchInfo::ReduceTime() {
  // Without the test, a research that was not started would go from 0 to -180 and count as
  // started.
  if (IsStarted()) m_researchTime -= kAdvertSeconds;
}

void ResearchInfo::Unlock() {
  // Must be set before the refresh, which reads it to drop the current research and to open those
  // that depend on this one.
  m_isUnlock = true;
  m_group.RefreshState();
  if (IsCurWorld()) Send::SendMsg(SendType::ResearchUnlock, Ref().researchArea);
}

void ResearchInfo::ResolveConditions() {
  for (const int index : Ref().conditions) {
    // An index without a research, such as 0, is left out and so blocks nothing.
    if (const ResearchInfo* condition = m_group.GetInfo(index)) m_conditionsList.push_back(condition);
  }
}

void ResearchInfo::RefrshState() {
  if (IsUnlock()) {
    m_state = ResearchState::Unlock;
  } else if (IsStarted()) {
    m_state = GetTimeProgress() >= 1 ? ResearchState::ResearchComplete : ResearchState::Researching;
  } else {
    // An empty list passes, so a research without conditions can be started from the outset.
    m_state =
        std::ranges::all_of(m_conditionsList, &ResearchInfo::IsUnlock) ? ResearchState::CanUnlock : ResearchState::Lock;
  }
}

void ResearchInfo::CheckTime() {
  // Ticks first, so the timer advances at each call and the progress is looked at only when it
  // fires. No group refresh is needed, as conditions ask for a claim, not for completion.
  if (!m_checkTimer.Tick() || GetTimeProgress() < 1) return;
  m_state = ResearchState::ResearchComplete;
  if (IsCurWorld()) Send::SendMsg(SendType::ResearchComplete, Ref().index);
}

std::int64_t ResearchInfo::SecondsLeft() const {
  return IsStarted() ? m_researchTime + GetNeedTime() - TimeMgr::GetTimeStamp() : GetNeedTime();
}

bool ResearchInfo::IsCurWorld() const { return m_group.WorldID() == WorldMgr::Instance().CurWorldID(); }

}  // namespace pebblor
