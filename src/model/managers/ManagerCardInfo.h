#pragma once

#include <map>
#include <vector>

#include "framework/Saved.h"
#include "model/managers/RefManagerCard.h"

namespace pebblor {

// One manager card. Its level and pieces are the same in every world; the position it holds is a world's own.
class ManagerCardInfo {
 public:
  static constexpr int kMaxLv = 30;

  explicit ManagerCardInfo(const RefManagerCard& refCard);

  const RefManagerCard& RefCard() const { return *m_refCard; }
  const std::vector<const RefManagerCardSkill*>& SkillList() const { return m_skillList; }
  // A fraction, like 0.1. With `checkAssign` it is 0 unless the card holds a position in the current world.
  float GetSkillEffect(ManagerCardSkill skill, bool checkAssign) const;

  bool IsUnlock() const { return m_isUnlock; }
  // 0 while locked.
  int Lv() const { return m_lv; }
  // Pieces towards the next level.
  int Piece() const { return m_piece; }
  // Null at the top level.
  const RefManagerCardLv* NextRefLv() const { return m_nextRefLv; }
  bool IsMax() const { return m_nextRefLv == nullptr; }
  float GetPieceProgress() const;
  // The first piece ever unlocks the card; the rest buy as many levels as they can.
  void AddPiece(int count);

  // The position it holds, from 1, or 0 for none: in the current world, or in the one given.
  int GetAssignID() const;
  int GetAssignID(int worldID) const;
  bool CanAssign() const { return IsUnlock() && GetAssignID() == 0; }
  // Only the card's side of an assignment: see ManagerPosInfo::AssignMgr.
  void Assign(int posID, int worldID);

 private:
  void Unlock();
  bool CanUpgrade() const;
  void Upgrade();
  void RefreshRefLv();

  const RefManagerCard* m_refCard;
  std::vector<const RefManagerCardSkill*> m_skillList;
  Saved<bool> m_isUnlock;
  Saved<int> m_lv;
  Saved<int> m_piece;
  const RefManagerCardLv* m_nextRefLv = nullptr;
  std::map<int, Saved<int>> m_assignPosIDDic;
};

}  // namespace pebblor
