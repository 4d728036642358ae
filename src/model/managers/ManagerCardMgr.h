#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/Singleton.h"
#include "model/managers/ManagerCardGroup.h"
#include "model/managers/ManagerCardInfo.h"
#include "model/worlds/PerWorld.h"
#include "platform/base/Color.h"

namespace pebblor {

// How many different cards of a rarity to draw.
struct CardDraw {
  ManagerCardRarity rarity;
  int count;
};

// The collection of manager cards, where they work in each world, and the tutorial that introduces them.
class ManagerCardMgr : public Singleton<ManagerCardMgr> {
 public:
  // The card in the tutorial's chest.
  static constexpr int kTutorialMgrCardID = 3005;

  // Whether managers work on shared positions, and not on those of their own kind.
  static constexpr bool IsNewMgrEnable() { return true; }
  // A sprite's name.
  static std::string_view GetRarityBG(ManagerCardRarity rarity);
  static Color GetBGRarityColor(ManagerCardRarity rarity);
  // Null for a level without a row.
  static const RefManagerCardLv* GetRefLv(ManagerCardRarity rarity, int lv);

  void Init();

  // Each is null for what does not exist. GetGroup is the current world's.
  ManagerCardInfo* GetCardInfo(int id);
  ManagerCardWorldGroup* GetWorldGroup(int worldID);
  ManagerCardGroup* GetGroup(ManagerCardType type);

  // The cards of that kind, rarest first. For `All`, every card: unlocked before locked, then rarest first.
  std::vector<ManagerCardInfo*> GetTypeList(ManagerCardType type);
  // In table order.
  std::vector<ManagerCardInfo*> GetUnlockList(bool isUnlock);
  // Distinct card ids, locked or not, in the order of `draws`.
  std::vector<int> GetChestManagerCardList(std::span<const CardDraw> draws) const;

  // Summed over the cards of that kind that hold a position: in the current world, or in the one given.
  float GetSkillEffect(ManagerCardType type, ManagerCardSkill skill);
  float GetSkillEffect(int worldID, ManagerCardType type, ManagerCardSkill skill);
  // Tells a card its position, 0 for none, and announces it. Players' choices go through ManagerPosInfo::AssignMgr.
  void Assign(int cardID, int posID, int worldID);

  int CurMgrCardCount() const;
  // Announces that one more card is unlocked.
  void MgrCardCountChange() const;

  MgrTutorialType TutorialType() const { return m_tutorialTypeID; }
  void SetTutorial(MgrTutorialType type, bool sendMsg);

 private:
  void InitTutorial();
  void InitDic();
  std::vector<ManagerCardInfo*> AllCards();

  tsl::ordered_map<int, ManagerCardInfo> m_cardDic;
  PerWorld<ManagerCardWorldGroup> m_worldGroupDic;
  Saved<MgrTutorialType> m_tutorialTypeID;
};

}  // namespace pebblor
