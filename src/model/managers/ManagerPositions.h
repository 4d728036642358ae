#pragma once

#include <deque>

#include "framework/Saved.h"
#include "model/managers/ManagerCardTypes.h"

namespace pebblor {

// A place in one world for one manager.
class ManagerPosInfo {
 public:
  ManagerPosInfo(int worldID, ManagerCardType type, int index);

  ManagerCardType Type() const { return m_type; }
  // 0 while it is empty.
  int AssignMgrCardID() const { return m_assignMgrCardID; }
  // Releases the card it held and takes this one; 0 only empties it.
  void AssignMgr(int cardID);

 private:
  int m_worldID;
  ManagerCardType m_type;
  int m_index;
  Saved<int> m_assignMgrCardID;
};

// A world's positions of one kind, to which the player adds for diamonds.
class ManagerPositions {
 public:
  virtual ~ManagerPositions() = default;

  ManagerCardType Type() const { return m_type; }
  // A position never moves in memory.
  std::deque<ManagerPosInfo>& PosList() { return m_posList; }
  int MgrCardPosCount() const { return m_mgrCardPosCount; }

  virtual double GetPosCost() const = 0;
  bool CanAddPos() const;
  bool IsMaxPos() const { return MgrCardPosCount() >= m_maxPosCount; }
  // Does nothing when diamonds are short. The caller tests IsMaxPos.
  void AddPos();

 protected:
  // `startCount` is what a new game has.
  ManagerPositions(int worldID, ManagerCardType type, int startCount, int maxPosCount);

  int WorldID() const { return m_worldID; }
  void GrowTo(int count);

 private:
  void BuildPositions();

  int m_worldID;
  ManagerCardType m_type;
  int m_maxPosCount;
  Saved<int> m_mgrCardPosCount;
  std::deque<ManagerPosInfo> m_posList;
};

}  // namespace pebblor
