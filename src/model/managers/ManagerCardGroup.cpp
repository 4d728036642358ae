/*
 * Handles the positions that managers are assigned to, by card type and shared across a world.
 * AddCard sorts cards into a group for each type, and InitTotalPos then turns the groups'
 * positions into shared ones. It must follow the AddCard calls, because it sees cards and
 * positions through those groups.
 */
#include "model/managers/ManagerCardGroup.h"

#include <algorithm>

#include "model/managers/ManagerCardInfo.h"

namespace pebblor {
namespace {

constexpr int kMaxGroupPosCount = 5;

// Prices, in diamonds. Shared positions cost the same until the world has more than kFlatPricedCount of them.
constexpr double kGroupPosBaseCost = 30;
constexpr double kSharedPosBaseCost = 50;
constexpr double kPosCostStep = 20;
constexpr int kFlatPricedCount = 4;

}  // namespace

ManagerCardGroup::ManagerCardGroup(int worldID, ManagerCardType cardType)
    : ManagerPositions(worldID, cardType, 1, kMaxGroupPosCount) {}

float ManagerCardGroup::GetSkillEffect(ManagerCardSkill skill) const {
  float effect = 0;
  for (const ManagerCardInfo* card : m_cards) {
    // An assign ID of 0 means that the card has no position in this world, so it adds nothing.
    if (card->GetAssignID(WorldID()) != 0) effect += card->GetSkillEffect(skill, false);
  }
  return effect;
}

// With one position, the next costs 30 + 1 * 20 = 50 diamonds.
double ManagerCardGroup::GetPosCost() const { return kGroupPosBaseCost + MgrCardPosCount() * kPosCostStep; }

ManagerCardWorldGroup::ManagerCardWorldGroup(int worldID)
    : ManagerPositions(worldID, ManagerCardType::All, 0, static_cast<int>(RefManagerCard::CacheMap().size())) {}

void ManagerCardWorldGroup::AddCard(ManagerCardInfo& card) {
  const ManagerCardType type = card.RefCard().managerCardType;
  ManagerCardGroup* group = GetGroup(type);
  // The first card of a type creates the group for it.
  if (!group) group = &m_groups.emplace_back(WorldID(), type);
  group->AddMgrCard(card);
}

void ManagerCardWorldGroup::InitTotalPos() {
  // A count of 0 means that the positions have not been shared yet. Once there are some, this step
  // is skipped and the shared positions stay as they are.
  if (MgrCardPosCount() == 0) ShareGroupPositions();
  ReleaseCardsWithoutPosition();
}

ManagerCardGroup* ManagerCardWorldGroup::GetGroup(ManagerCardType type) {
  const auto found = std::ranges::find(m_groups, type, &ManagerCardGroup::Type);
  return found == m_groups.end() ? nullptr : &*found;
}

double ManagerCardWorldGroup::GetPosCost() const {
  // Up to 4 positions the next one costs 50; with 5 it costs 70 and with 6 it costs 90.
  return kSharedPosBaseCost + std::max(MgrCardPosCount() - kFlatPricedCount, 0) * kPosCostStep;
}

// Groups with 2 and 3 positions become 5 shared ones. The cards are collected in group order and
// placed from the first position on, so gaps between them close up.
void ManagerCardWorldGroup::ShareGroupPositions() {
  int count = 0;
  std::vector<int> cardIDs;
  for (ManagerCardGroup& group : m_groups) {
    count += group.MgrCardPosCount();
    for (ManagerPosInfo& position : group.PosList()) {
      if (position.AssignMgrCardID() == 0) continue;
      cardIDs.push_back(position.AssignMgrCardID());
      // The old position is emptied once its card is noted, so that the card is not held in two
      // places after the move.
      position.AssignMgr(0);
    }
  }
  GrowTo(count);
  for (std::size_t i = 0; i < cardIDs.size(); ++i) PosList()[i].AssignMgr(cardIDs[i]);
}

// Afterwards a card's position is always a valid place in PosList, whatever the save held.
void ManagerCardWorldGroup::ReleaseCardsWithoutPosition() {
  for (const ManagerCardGroup& group : m_groups) {
    for (ManagerCardInfo* card : group.Cards()) {
      // With 5 positions, a card that claims the sixth is released.
      if (card->GetAssignID(WorldID()) > MgrCardPosCount()) card->Assign(0, WorldID());
    }
  }
}

}  // namespace pebblor
