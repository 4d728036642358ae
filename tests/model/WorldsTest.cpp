/*
 * Starts a game, changes balances and worlds through their managers, and checks the outcome in
 * memory, in the saved text and in the events sent. The saved text matters as much as the live
 * value, because a relaunch builds the balances from it. Balances that a test wants loaded are
 * therefore written before Start.
 */
#include "framework/GameStateMgr.h"
#include "model/ModelTest.h"
#include "model/currency/CurrencyMgr.h"
#include "model/missions/MissionTypes.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WorldsTest = ModelTest;

TEST_F(WorldsTest, BalancesRoundHalvesToEvenAndOnlyTheGoldTextRoundsAway) {
  Start();
  struct Case {
    double value, kept;
    const char *goldText, *diamondText;
  };
  CurrencyMgr& money = CurrencyMgr::Instance();
  // 2.5 and 3.5 are kept as 2 and 4, their even neighbours. The gold text comes from the number
  // before that rounding, so 2.5 is saved as "3", while the diamond text agrees with the kept 2.
  for (const Case& c : {Case{2.5, 2, "3", "2"}, Case{3.5, 4, "4", "4"}, Case{-2.5, -2, "-3", "-2"},
                        Case{1e12 + 0.25, 1e12, "1000000000000", "1000000000000"}}) {
    money.GetInfo(1)->SetGold(c.value);
    money.SetDiamond(c.value);
    EXPECT_EQ(money.GetCoin(), c.kept);
    EXPECT_EQ(money.Diamond(), c.kept);
    EXPECT_EQ(LocalSave::GetString("1_Gold"), c.goldText);
    EXPECT_EQ(LocalSave::GetString("Diamond"), c.diamondText);
  }
  // Play may spend below zero, but no save holds less than nothing.
  money.GetInfo(1)->SetGold(-40);
  // The minus sign does reach the save; the balance becomes 0 when the relaunch reads it.
  EXPECT_EQ(LocalSave::GetString("1_Gold"), "-40");
  Relaunch();
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 0);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 1e12);
}

TEST_F(WorldsTest, EarningAndSpendingReachTheMissionsOfThatWorld) {
  Start();
  std::vector<std::tuple<MissionType, double, int>> reports;
  listeners.Add(SendType::MissionValueAdd,
                [&](MissionType type, double amount, int world) { reports.emplace_back(type, amount, world); });
  Hear({SendType::GoldChange});
  // A change of 0 still sends GoldChange, hence three heard, but reports nothing to the missions.
  // Spending arrives as a positive amount.
  for (const double change : {30., 0., -50.}) CurrencyMgr::Instance().GetInfo(2)->AddCoin(change);
  EXPECT_THAT(reports,
              ElementsAre(std::tuple(MissionType::EarnCash, 30, 2), std::tuple(MissionType::SpendCash, 50, 2)));
  EXPECT_EQ(heard.size(), 3u);
  // World 2 took the changes, so the balance of the current world 1 is untouched.
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 0);
}

TEST_F(WorldsTest, AWorldIsPaidForByTheOneBeforeIt) {
  LocalSave::SetString("1_Gold", "99999");
  LocalSave::SetString("2_Gold", "100000");
  Start();
  // World 2 costs more than the 99999 in world 1 and stays locked. World 3 takes exactly 100000
  // from world 2, so a balance equal to the price is enough.
  for (WorldInfo& world : WorldMgr::Instance().WorldList()) world.Unlock();
  EXPECT_EQ(SavedText("World_1_Unlock"), "1");
  EXPECT_EQ(SavedText("World_2_Unlock"), "");
  EXPECT_EQ(SavedText("World_3_Unlock"), "1");
  EXPECT_EQ(SavedText("1_Gold"), "99999");
  EXPECT_EQ(SavedText("2_Gold"), "0");
}

TEST_F(WorldsTest, ChangingWorldRebuildsEveryAreaAndLoads) {
  Start();
  WorldMgr& worlds = WorldMgr::Instance();
  // World 1 is current already, so nothing is rebuilt.
  worlds.ChangeWorld(1);
  EXPECT_THAT(calls, IsEmpty());

  worlds.ChangeWorld(5);
  EXPECT_THAT(calls, ElementsAre("RebuildArea Sand", "RebuildArea Office", "RebuildArea Machine",
                                 "RebuildArea AutoArea", "RebuildArea MiningFactory"));
  EXPECT_EQ(GameStateMgr::Instance().CurState(), GameState::Loading);
  EXPECT_EQ(LocalSave::GetInt("CurWorldID"), 5);
  EXPECT_EQ(worlds.CurWorldType(), WorldType::Water);
  EXPECT_EQ(worlds.GetWorldModelID(), 2);
  EXPECT_EQ(worlds.GetWorldModelID(6), 3);
}

}  // namespace
}  // namespace pebblor
