/*
 * Keeps one card's saved progress and works out what its skills are worth. Pieces enter through
 * AddPiece, which unlocks a locked card and then calls Upgrade while the pieces pay for it. IsMax,
 * CanUpgrade and GetPieceProgress read the cached m_nextRefLv, so RefreshRefLv must run after a
 * change of level.
 */
#include "model/managers/ManagerCardInfo.h"

#include <algorithm>

#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/missions/MissionTypes.h"
#include "model/worlds/WorldMgr.h"

namespace pebblor {

// m_isUnlock is declared before m_lv, so it is loaded by the time it sets the bounds: a locked
// card gets level 0, and an unlocked one saved with 0 gets 1.
ManagerCardInfo::ManagerCardInfo(const RefManagerCard& refCard)
    : m_refCard(&refCard),
      m_isUnlock(Format("{0}_MgrCardIsUnlock", refCard.index)),
      m_lv(Clamped(Saved<int>(Format("{0}_MgrCardLv", refCard.index)), m_isUnlock ? 1 : 0, m_isUnlock ? kMaxLv : 0)),
      m_piece(LoadCount(Format("{0}_MgrCardCurPiece", refCard.index))) {
  for (const int index : refCard.skills) {
    if (const auto* skill = RefManagerCardSkill::Find(index)) m_skillList.push_back(skill);
  }
  for (const RefWorld& world : RefWorld::Rows()) {
    m_assignPosIDDic.emplace(world.index, LoadCount(Format("{0}_{1}_AssignPosID", world.index, refCard.index)));
  }
  RefreshRefLv();
}

float ManagerCardInfo::GetSkillEffect(ManagerCardSkill skill, bool checkAssign) const {
  if (checkAssign && GetAssignID() == 0) return 0;
  const auto raritySteps = static_cast<float>(static_cast<int>(RefCard().rarity) - 1);
  const auto levelSteps = static_cast<float>(std::max(Lv() - 1, 0));
  float effect = 0;
  for (const RefManagerCardSkill* row : m_skillList) {
    // An Epic card of level 11 has 2 rarity steps and 10 level steps: a row with 0.1, 0.05 and
    // 0.01 gives 0.1 + 0.1 + 0.1 = 0.3.
    if (row->skill == skill) effect += row->value + row->rarityMul * raritySteps + row->lvMul * levelSteps;
  }
  return effect;
}

float ManagerCardInfo::GetPieceProgress() const {
  return IsMax() ? 0 : Progress(static_cast<float>(Piece()), static_cast<float>(m_nextRefLv->exp));
}

// If a locked card gets 5 pieces and the next levels cost 2 and 4, one unlocks it, two buy level
// 2, and two are kept.
void ManagerCardInfo::AddPiece(int count) {
  if (count <= 0) return;
  if (!IsUnlock()) {
    Unlock();
    --count;
  }
  m_piece = AddToCount(m_piece, count);
  while (CanUpgrade()) Upgrade();
}

int ManagerCardInfo::GetAssignID() const { return GetAssignID(WorldMgr::Instance().CurWorldID()); }

int ManagerCardInfo::GetAssignID(int worldID) const {
  const auto found = m_assignPosIDDic.find(worldID);
  return found == m_assignPosIDDic.end() ? 0 : found->second.Get();
}

void ManagerCardInfo::Assign(int posID, int worldID) {
  if (const auto found = m_assignPosIDDic.find(worldID); found != m_assignPosIDDic.end()) found->second = posID;
}

void ManagerCardInfo::Unlock() {
  m_isUnlock = true;
  m_lv = 1;
  RefreshRefLv();
  ManagerCardMgr::Instance().MgrCardCountChange();
}

bool ManagerCardInfo::CanUpgrade() const { return !IsMax() && Piece() >= m_nextRefLv->exp; }

void ManagerCardInfo::Upgrade() {
  // The price is taken first, because RefreshRefLv replaces m_nextRefLv.
  m_piece -= m_nextRefLv->exp;
  m_lv += 1;
  RefreshRefLv();
  Send::SendMsg(SendType::MgrCardUpgrade);
  Send::SendMsg(SendType::MissionValueAdd, MissionType::UpgradeManager, 1.0, 0);
}

void ManagerCardInfo::RefreshRefLv() {
  // A missing row gives null too, and the card then counts as being at its top level.
  m_nextRefLv = Lv() < kMaxLv ? ManagerCardMgr::GetRefLv(RefCard().rarity, Lv() + 1) : nullptr;
}

}  // namespace pebblor
