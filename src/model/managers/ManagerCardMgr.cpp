/*
 * Builds the cards from their table, hands pointers to them to each world's group, and answers
 * questions about them by card, kind or world. Init must come before those lookups, and within it
 * the cards come before the groups. Changes to a card are announced through Send: Assign passes a
 * position on to the card and reports it, while a card that unlocks itself calls back into
 * MgrCardCountChange.
 */
#include "model/managers/ManagerCardMgr.h"

#include <algorithm>

#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/missions/MissionMgr.h"
#include "platform/core/Random.h"

namespace pebblor {

std::string_view ManagerCardMgr::GetRarityBG(ManagerCardRarity rarity) {
  if (rarity == ManagerCardRarity::Epic) return "charIconBg03";
  return rarity == ManagerCardRarity::Rare ? "charIconBg02" : "charIconBg01";
}

Color ManagerCardMgr::GetBGRarityColor(ManagerCardRarity rarity) {
  if (rarity == ManagerCardRarity::Epic) return Color::Rgb(0xE6A7FF);
  return Color::Rgb(rarity == ManagerCardRarity::Rare ? 0xFFA2BD : 0x58E8FF);
}

// A null result makes ManagerCardInfo treat the card as being at its top level, so a gap in the
// table stops upgrades at that point.
const RefManagerCardLv* ManagerCardMgr::GetRefLv(ManagerCardRarity rarity, int lv) {
  for (const RefManagerCardLv& row : RefManagerCardLv::Rows()) {
    if (row.rarity == rarity && row.level == lv) return &row;
  }
  return nullptr;
}

void ManagerCardMgr::Init() {
  InitTutorial();
  InitDic();
}

void ManagerCardMgr::InitTutorial() {
  m_tutorialTypeID = LoadEnum<MgrTutorialType>("MgrTutorialID");
  // Only the end of the mission guide starts this tutorial, so a player past that point would wait for ever.
  if (TutorialType() == MgrTutorialType::NotStarted && !LocalSave::GetBool(MissionMgr::kMissionGuideKey, true)) {
    SetTutorial(MgrTutorialType::Finished, false);
  }
}

void ManagerCardMgr::InitDic() {
  // A repeated index keeps its first row. The groups store pointers to these values, so no card
  // may be erased from the dictionary afterwards.
  for (const RefManagerCard& row : RefManagerCard::Rows()) m_cardDic.try_emplace(row.index, row);
  m_worldGroupDic.Build();
  for (ManagerCardWorldGroup& world : m_worldGroupDic.All()) {
    for (ManagerCardInfo* card : AllCards()) world.AddCard(*card);
    world.InitTotalPos();
  }
}

ManagerCardInfo* ManagerCardMgr::GetCardInfo(int id) {
  auto found = m_cardDic.find(id);
  return found == m_cardDic.end() ? nullptr : &found.value();
}

ManagerCardWorldGroup* ManagerCardMgr::GetWorldGroup(int worldID) { return m_worldGroupDic.Find(worldID); }

ManagerCardGroup* ManagerCardMgr::GetGroup(ManagerCardType type) {
  ManagerCardWorldGroup* world = m_worldGroupDic.Current();
  return world ? world->GetGroup(type) : nullptr;
}

std::vector<ManagerCardInfo*> ManagerCardMgr::AllCards() {
  std::vector<ManagerCardInfo*> cards;
  // An ordered_map iterator gives only const access to its pair; value() is the way to a card that
  // can be changed.
  for (auto entry = m_cardDic.begin(); entry != m_cardDic.end(); ++entry) cards.push_back(&entry.value());
  return cards;
}

std::vector<ManagerCardInfo*> ManagerCardMgr::GetTypeList(ManagerCardType type) {
  const ManagerCardGroup* group = GetGroup(type);
  std::vector<ManagerCardInfo*> cards = group ? group->Cards() : AllCards();
  // The pair is compared from the left and `greater` puts true before false. With a group the
  // first half is false for each card, which leaves rarity to decide. The sort is stable, so cards
  // that tie stay in table order.
  std::ranges::stable_sort(cards, std::greater(), [group](const ManagerCardInfo* card) {
    return std::pair(!group && card->IsUnlock(), card->RefCard().rarity);
  });
  return cards;
}

std::vector<ManagerCardInfo*> ManagerCardMgr::GetUnlockList(bool isUnlock) {
  std::vector<ManagerCardInfo*> cards = AllCards();
  std::erase_if(cards, [isUnlock](const ManagerCardInfo* card) { return card->IsUnlock() != isUnlock; });
  return cards;
}

std::vector<int> ManagerCardMgr::GetChestManagerCardList(std::span<const CardDraw> draws) const {
  std::vector<int> drawn;
  // Each entry starts from the full list of its rarity, so ids are distinct within an entry; name
  // a rarity once in `draws` to keep the whole result distinct.
  for (const auto& [rarity, count] : draws) {
    std::vector<int> remaining;
    for (const auto& [id, card] : m_cardDic) {
      if (card.RefCard().rarity == rarity) remaining.push_back(id);
    }
    // Asking for more cards than the rarity has gives them all and no more: a count of 5 with 3
    // cards returns 3.
    for (int i = 0; i < count && !remaining.empty(); ++i) {
      const auto pick = remaining.begin() + Random::Range(0, static_cast<int>(remaining.size()));
      drawn.push_back(*pick);
      remaining.erase(pick);
    }
  }
  return drawn;
}

float ManagerCardMgr::GetSkillEffect(ManagerCardType type, ManagerCardSkill skill) {
  return GetSkillEffect(WorldMgr::Instance().CurWorldID(), type, skill);
}

float ManagerCardMgr::GetSkillEffect(int worldID, ManagerCardType type, ManagerCardSkill skill) {
  ManagerCardWorldGroup* world = GetWorldGroup(worldID);
  const ManagerCardGroup* group = world ? world->GetGroup(type) : nullptr;
  // A missing world or group gives 0, so a caller can add the result without a test.
  return group ? group->GetSkillEffect(skill) : 0;
}

void ManagerCardMgr::Assign(int cardID, int posID, int worldID) {
  ManagerCardInfo* card = GetCardInfo(cardID);
  // An id that no card has ends here without a message. ManagerPosInfo::AssignMgr relies on this
  // when it releases an empty position or is told to empty one.
  if (!card) return;
  card->Assign(posID, worldID);
  Send::SendMsg(SendType::MgrCardAssignChange, card->RefCard().managerCardType);
}

int ManagerCardMgr::CurMgrCardCount() const {
  return static_cast<int>(std::ranges::count_if(m_cardDic, [](const auto& entry) { return entry.second.IsUnlock(); }));
}

// The card must already be marked as unlocked, since the count sent with NewManager is the new
// total and includes it. UpgradeManager gets an increment instead: unlocking a card counts as one
// upgrade.
void ManagerCardMgr::MgrCardCountChange() const {
  Send::SendMsg(SendType::MgrCardCountChange);
  Send::SendMsg(SendType::MissionValueAdd, MissionType::NewManager, static_cast<double>(CurMgrCardCount()), 0);
  Send::SendMsg(SendType::MissionValueAdd, MissionType::UpgradeManager, 1.0, 0);
}

void ManagerCardMgr::SetTutorial(MgrTutorialType type, bool sendMsg) {
  // Stored before the message, so that a listener reads the new step.
  m_tutorialTypeID = type;
  if (sendMsg) Send::SendMsg(SendType::MgrTutorialChange);
}

}  // namespace pebblor
