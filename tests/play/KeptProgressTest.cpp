#include "model/chests/ChestMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "play/GameTest.h"

namespace pebblor {
namespace {

class KeptProgressTest : public GameTest {
 protected:
  static double Gold() { return CurrencyMgr::Instance().GetCoin(); }
  static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }

  // Every piece that the cards have ever taken: the one that unlocked each, those spent on levels, and those held.
  static int PiecesEverGiven() {
    int pieces = 0;
    for (const bool unlocked : {true, false}) {
      for (const ManagerCardInfo* card : ManagerCardMgr::Instance().GetUnlockList(unlocked)) {
        pieces += card->Piece() + (card->IsUnlock() ? 1 : 0);
        for (int lv = 2; lv <= card->Lv(); ++lv) pieces += ManagerCardMgr::GetRefLv(card->RefCard().rarity, lv)->exp;
      }
    }
    return pieces;
  }
};

TEST_F(KeptProgressTest, AChestKilledWhileItOpensKeepsWhatItGave) {
  StartPastTutorial({"MgrTutorialID 3", "1_MachineAreaLv 5", "2_ChestCount 1"});
  // What the game held is gone with the kill: only numbers are kept.
  const ChestInfo& chest = *ChestMgr::Instance().GetChestInfo(ChestRarity::Rare);
  const double cash = chest.GetCashReward();
  ASSERT_GT(cash, 0);
  const int pieces = PiecesEverGiven() + chest.Ref().cardCount;
  const double gold = Gold();

  Run("open ShopWindow\n wait 1\n tap Rare/BG/btnOpen\n wait 0.1");
  ASSERT_TRUE(IsOpen("ChestWindow"));
  const std::string shown = Run("text imgIcon/tip/Text");
  Run("kill\n wait 1");
  EXPECT_EQ(Run("saved 2_ChestCount"), "0");
  EXPECT_EQ(PiecesEverGiven(), pieces);
  EXPECT_GE(Gold(), gold + cash);

  // The chest is shown again, and showing it gives nothing more.
  ASSERT_TRUE(IsOpen("ChestWindow"));
  EXPECT_EQ(Run("text imgIcon/tip/Text"), shown);
  const double goldShown = Gold();
  for (int tap = 0; tap < 8 && IsOpen("ChestWindow"); ++tap) {
    Run("tap Win_ChestWindow/btnClose\n wait 3");
    if (IsOpen("ManagerShowWindow")) Run("tap Btn_great\n wait 0.5");
  }
  EXPECT_FALSE(IsOpen("ChestWindow"));
  EXPECT_EQ(PiecesEverGiven(), pieces);
  EXPECT_LT(Gold(), goldShown + cash);
  Run("kill");
  EXPECT_FALSE(IsOpen("ChestWindow"));
}

TEST_F(KeptProgressTest, AnAdBreakThatFallsDuringAChangeOfWorldIsPaidOnce) {
  StartPastTutorial({"RateCount 1"});
  Run("gold 100000\n tap Btn_map\n wait 0.5\n tap World_2/Btn_money\n wait 0.5");
  // The HUD counts down the last seconds before the break, and the journey begins within them.
  ASSERT_TRUE(WaitUntil([] { return IsShown("InterAD"); }, 200));
  const double diamonds = Diamonds();
  Run("tap World_2/Btn_go");
  ASSERT_TRUE(WaitUntil([] { return IsOpen("InterADWindow"); }, 5));
  EXPECT_TRUE(IsOpen("LoadingWindow"));

  ASSERT_TRUE(WaitUntil([] { return IsOpen("BattleWindow"); }, 10));
  Run("wait 10");
  EXPECT_EQ(Diamonds(), diamonds + 1);
}

}  // namespace
}  // namespace pebblor
