/*
 * Answers questions about an area by passing them to the current world's AreaInfo, and gives 0,
 * null or false while there is none. Once InitMsg has registered the listeners, a change of world
 * rebuilds the area's scene, and a change of card or research refreshes the bonuses only if it
 * concerns this area.
 */
#include "model/areas/AreaMgr.h"

#include <algorithm>

#include "model/Stage.h"
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/areas/mining/MiningFactoryMgr.h"
#include "model/areas/office/OfficeMgr.h"
#include "model/areas/sand/SandMgr.h"

namespace pebblor {

// Machine leaves the switch and shares the last return, so a value outside the enum also gets the
// machine manager.
BaseAreaMgr& BaseAreaMgr::Of(AreaType type) {
  switch (type) {
    case AreaType::Machine:
      break;
    case AreaType::Sand:
      return SandMgr::Instance();
    case AreaType::Office:
      return OfficeMgr::Instance();
    case AreaType::AutoArea:
      return AutoAreaMgr::Instance();
    case AreaType::MiningFactory:
      return MiningFactoryMgr::Instance();
  }
  return MachineMgr::Instance();
}

BaseDataInfo* BaseAreaMgr::GetData(StatKey stat) const {
  const AreaInfo* area = CurInfo();
  return area ? area->GetData(stat) : nullptr;
}

float BaseAreaMgr::GetResearchProfit(ResearchSkillType skill) const {
  const AreaInfo* area = CurInfo();
  return area ? area->GetResearchProfit(skill) : 0;
}

bool BaseAreaMgr::CanUpgrade() const {
  const AreaInfo* area = CurInfo();
  return area && (area->CanUpgrade() || area->CanUpgradeArea());
}

void BaseAreaMgr::InitMsg() {
  m_listeners.Add(SendType::WorldChange, this, &BaseAreaMgr::WorldChange);
  m_listeners.Add(SendType::MgrCardAssignChange, this, &BaseAreaMgr::MgrCardAssignChange);
  m_listeners.Add(SendType::ResearchUnlock, this, &BaseAreaMgr::ResearchUnlock);
}

void BaseAreaMgr::WorldChange() { Stage::Instance().RebuildArea(m_type); }

// The listener keeps a reference to `inUse`, so the flag must live as long as m_listeners. The
// flag is set before the message, so that whoever recalculates on it sees the new state.
void BaseAreaMgr::FollowBoost(ADUpType boost, bool& inUse) {
  m_listeners.Add(SendType::ADUpUse, [this, boost, &inUse](ADUpType changed, bool on) {
    if (changed != boost) return;
    inUse = on;
    Send::SendMsg(RuleOf(m_type).upgradeMsg);
  });
}

// An area without tiers leaves cardType at its default, All, so the comparison alone could match
// it; the tier test keeps it out.
void BaseAreaMgr::MgrCardAssignChange(ManagerCardType cardType) {
  AreaInfo* area = CurInfo();
  if (area && area->HasTiers() && cardType == area->Rule().cardType) area->RefreshMgrSkillEffect();
}

void BaseAreaMgr::ResearchUnlock(ResearchArea researchArea) {
  AreaInfo* area = CurInfo();
  // The office lists bonuses from both the Factory and the Sand tree, so an unlock in either one
  // refreshes it.
  if (area && std::ranges::count(area->Rule().research, researchArea, &ResearchBonus::area) > 0) {
    area->RefreshResearch();
  }
}

}  // namespace pebblor
