/*
 * Checks manager cards from their first piece to their work in a world, and the chests that hand
 * the pieces out. Cards gain levels from pieces and have an effect through positions that belong
 * to a world, and both are saved under keys built from the IDs. The tests therefore look at the
 * save as well as the live objects, and use Away for the chests' waiting times.
 */
#include <set>

#include "model/ModelTest.h"
#include "model/chests/ChestMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

class ManagersTest : public ModelTest {
 protected:
  // The saved keys below spell this ID out as 3005 and have to change with it.
  static constexpr int kCard = ManagerCardMgr::kTutorialMgrCardID;
  static ManagerCardMgr& Cards() { return ManagerCardMgr::Instance(); }
  static ChestMgr& Chests() { return ChestMgr::Instance(); }
  static float Effect(int world) {
    return Cards().GetSkillEffect(world, ManagerCardType::Machine, ManagerCardSkill::ForkliftCapacity);
  }
};

TEST_F(ManagersTest, TheFirstPieceUnlocksAndTheRestBuyLevels) {
  UseTable("managercardlv", "Index|Level|Rarity|Exp\n1|2|Common|10\n2|3|Common|20");
  Start();
  // One piece unlocks the card and 10 buy level 2. The remaining 14 are short of the 20 for level
  // 3.
  Cards().GetCardInfo(kCard)->AddPiece(25);
  EXPECT_EQ(SavedText("3005_MgrCardIsUnlock"), "1");
  EXPECT_EQ(SavedText("3005_MgrCardLv"), "2");
  EXPECT_EQ(SavedText("3005_MgrCardCurPiece"), "14");
  EXPECT_EQ(SavedText("NewManager"), "1");
}

TEST_F(ManagersTest, ACardStopsAtLevel30AndWorksOnlyWhereItIsAssigned) {
  UseTable("managercardskill", "Index|Skill|IconStr|Value|RarityMul|LvMul|Desc\n5|ForkliftCapacity|i|0.1|0.05|0.02|d");
  Start();
  Cards().GetCardInfo(kCard)->AddPiece(1'000'000);
  EXPECT_EQ(Cards().GetCardInfo(kCard)->Lv(), 30);
  // Index 1 is position 2. The link is saved from both sides, the position naming the card and the
  // card naming the position.
  Cards().GetWorldGroup(1)->PosList()[1].AssignMgr(kCard);
  Relaunch();
  EXPECT_EQ(SavedText("1_All_2_AssignMgrCardID"), "3005");
  EXPECT_EQ(SavedText("1_3005_AssignPosID"), "2");
  // 0.1 plus 0.02 for each of the 29 levels above the first makes 0.68, with nothing added for
  // this card's rarity.
  EXPECT_FLOAT_EQ(Effect(1), 0.68f);
  EXPECT_EQ(Effect(2), 0);

  Hear({SendType::MgrCardAssignChange});
  // Card 0 clears the position, which is announced once and ends the effect.
  Cards().GetWorldGroup(1)->PosList()[1].AssignMgr(0);
  EXPECT_EQ(TakeHeard().size(), 1u);
  EXPECT_EQ(Effect(1), 0);
}

TEST_F(ManagersTest, PositionsOfAKindBecomeSharedOnesInTheirOwnWorld) {
  LocalSave::SetInt("2_Machine_MgrCardPosCount", 2);
  LocalSave::SetInt("2_Machine_2_AssignMgrCardID", kCard);
  // No such position exists in world 1, so after loading the card counts as unassigned there.
  LocalSave::SetInt("1_3005_AssignPosID", 99);
  Start();
  EXPECT_EQ(SavedText("2_All_MgrCardPosCount"), "5");
  EXPECT_EQ(SavedText("2_3005_AssignPosID"), "1");
  EXPECT_EQ(Cards().GetCardInfo(kCard)->GetAssignID(1), 0);

  // The first two positions cost 50 and 70. The third costs more than the 89 left, so it is
  // refused and the diamonds stay.
  CurrencyMgr::Instance().SetDiamond(50 + 70 + 89);
  for (int i = 0; i < 3; ++i) Cards().GetWorldGroup(1)->AddPos();
  EXPECT_EQ(Cards().GetWorldGroup(1)->PosList().size(), 6u);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 89);
}

TEST_F(ManagersTest, AChestSharesAllItsPiecesAmongDistinctCards) {
  Start();
  const std::map<ChestRarity, std::size_t> cardsIn{{ChestRarity::Free, 2},
                                                   {ChestRarity::Rare, 2},
                                                   {ChestRarity::Epic, 3},
                                                   {ChestRarity::Legendary, 7},
                                                   {ChestRarity::FreeMgr, 1}};
  for (const auto& [rarity, chest] : Chests().ChestInfoDic()) {
    // The contents are random, so each chest is drawn 50 times. The assertions inside stop the
    // test at the first bad draw.
    for (int draw = 0; draw < 50; ++draw) {
      std::set<int> cards;
      double pieces = 0;
      for (const ChestRewardData& line : chest.GetRewardList()) {
        EXPECT_GT(line.rewardCount, 0);
        // Cash is not a card and counts towards neither the cards nor the pieces.
        if (line.rewardType == ChestRewardType::Cash) continue;
        cards.insert(line.rewardID);
        pieces += line.rewardCount;
      }
      ASSERT_EQ(cards.size(), cardsIn.at(rarity));
      ASSERT_EQ(pieces, chest.Ref().cardCount);
    }
  }
}

TEST_F(ManagersTest, TheFreeManagerChestComesAtOnceInItsTutorialAndThenEveryFiveMinutes) {
  Start();
  Cards().GetCardInfo(1001)->AddPiece(1);
  EXPECT_FALSE(Chests().CanGetFreeMgrChest());
  Cards().SetTutorial(MgrTutorialType::FreeMgrChest, true);
  EXPECT_TRUE(Chests().CanGetFreeMgrChest());
  TakeCalls();
  Chests().GetChestInfo(ChestRarity::Epic)->OpenChest(false);
  Chests().OpenFreeMgrChest();
  // The Epic chest opened just before leaves no line, so only the free one got through.
  EXPECT_THAT(TakeCalls(), ElementsAre("OpenChestWindow FreeMgr 3005"));
  EXPECT_EQ(SavedText("MgrTutorialID"), "2");
  Away(299);
  EXPECT_FALSE(Chests().CanGetFreeMgrChest());
  Away(1);
  EXPECT_TRUE(Chests().CanGetFreeMgrChest());
}

TEST_F(ManagersTest, FiveFreeChestsComeBackAtMidnight) {
  Start();
  // The sixth request gets nothing, as a day has five free chests.
  for (int i = 0; i < 6; ++i) Chests().GetFreeChest(false);
  EXPECT_EQ(SavedText("1_ChestCount"), "5");
  // Stops one second short of the refresh, to show that the count is still 0 until the last second
  // has passed.
  Away(Chests().GetRefreshTime() - 1);
  EXPECT_EQ(Chests().GetRefreshTime(), 1);
  EXPECT_EQ(SavedText("FreeChestCount"), "0");
  Away(1);
  EXPECT_EQ(Chests().GetRefreshTime(), 0);
  EXPECT_EQ(SavedText("FreeChestCount"), "5");
}

}  // namespace
}  // namespace pebblor
