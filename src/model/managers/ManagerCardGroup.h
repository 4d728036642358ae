#pragma once

#include <deque>
#include <vector>

#include "model/managers/ManagerPositions.h"

namespace pebblor {

class ManagerCardInfo;

// The cards of one kind as one world sees them, with that kind's own positions.
class ManagerCardGroup : public ManagerPositions {
 public:
  ManagerCardGroup(int worldID, ManagerCardType cardType);

  void AddMgrCard(ManagerCardInfo& card) { m_cards.push_back(&card); }
  const std::vector<ManagerCardInfo*>& Cards() const { return m_cards; }
  // Summed over the cards that hold a position in this world.
  float GetSkillEffect(ManagerCardSkill skill) const;

  double GetPosCost() const override;

 private:
  std::vector<ManagerCardInfo*> m_cards;
};

// One world's managers: a group for each kind of card, and the shared positions, which take any card.
class ManagerCardWorldGroup : public ManagerPositions {
 public:
  explicit ManagerCardWorldGroup(int worldID);

  void AddCard(ManagerCardInfo& card);
  // Call it once every card is added. A world without shared positions gets one for each position of its groups, and
  // the cards on those move over.
  void InitTotalPos();

  // Null for a kind without cards.
  ManagerCardGroup* GetGroup(ManagerCardType type);

  double GetPosCost() const override;

 private:
  void ShareGroupPositions();
  void ReleaseCardsWithoutPosition();

  std::deque<ManagerCardGroup> m_groups;
};

}  // namespace pebblor
