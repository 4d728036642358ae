#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/TimeMgr.h"
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/areas/mining/MiningFactoryMgr.h"
#include "model/chests/ChestMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/orders/OrderMgr.h"
#include "model/worlds/WorldMgr.h"
#include "play/GameTest.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/machine/ForkliftView.h"
#include "scene/production/machine/MachineCtrlView.h"

namespace pebblor {
namespace {

// The counts of the current world that move too often to be written at each change.
struct Flow {
  int machineSand = 0;
  std::vector<int> stationBricks;
  float autoAreaSand = 0;
  int orderBricks = 0;
  int orderSeconds = 0;
  std::vector<int> gems;

  static Flow Now() { return Of(WorldMgr::Instance().CurWorldID()); }
  static Flow Of(int worldID) {
    Flow flow;
    MachineInfo& machine = *MachineMgr::Instance().GetInfo(worldID);
    flow.machineSand = machine.SandCount();
    for (int id = 0; const StationInfo* station = machine.GetStation(id); ++id) {
      flow.stationBricks.push_back(station->CurItemCount());
    }
    flow.autoAreaSand = AutoAreaMgr::Instance().GetInfo(worldID)->SandCount();
    const OrderInfo& order = *OrderMgr::Instance().GetOrderInfo(worldID);
    flow.orderBricks = order.CurBrick();
    flow.orderSeconds = order.RemainTime();
    MiningFactoryInfo& mine = *MiningFactoryMgr::Instance().GetInfo(worldID);
    for (int id = 0; const MiningFactoryStationInfo* station = mine.GetStation(id); ++id) {
      flow.gems.push_back(station->CurGemCount());
    }
    return flow;
  }
  bool operator==(const Flow&) const = default;
};

void PrintTo(const Flow& flow, std::ostream* out) {
  *out << "sand " << flow.machineSand << ", bricks " << testing::PrintToString(flow.stationBricks) << ", auto area "
       << flow.autoAreaSand << ", order " << flow.orderBricks << " in " << flow.orderSeconds << " s, gems "
       << testing::PrintToString(flow.gems);
}

class KeptProgressTest : public GameTest {
 protected:
  using GameTest::GameTest;

  static double Gold() { return CurrencyMgr::Instance().GetCoin(); }
  static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }

  // Its machine, auto area and mine all run.
  void StartBusySite() {
    StartPastTutorial({"MgrTutorialID 3", "1_MachineAreaLv 5", "1_AutoAreaUnlock 1", "1_AutoAreaSandCount 100.0",
                       "1_MiningFactoryUnlock 1"});
  }

  // Lets a beat of 5 s and a frame more pass, kills the game and expects it to start again with the flow as it was in
  // one of those frames.
  void ExpectAKillToKeepOneOfTheLastFrames() {
    std::vector<Flow> lastFrames;
    WaitUntil([&] { return lastFrames.push_back(Flow::Now()), false; }, 5.1);
    Run("kill");
    const Flow kept = Flow::Now();
    EXPECT_NE(lastFrames.front(), lastFrames.back()) << "nothing moved";
    EXPECT_THAT(lastFrames, testing::Contains(kept));
  }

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

TEST_F(KeptProgressTest, AChestKilledWhileItOpensKeepsWhatItGaveAndShowsAgainAfterTheSignIn) {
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

  // The day's sign-in comes first. Then the chest is shown again, and showing it gives nothing more.
  ASSERT_TRUE(IsOpen("SignWindow"));
  EXPECT_FALSE(IsOpen("ChestWindow"));
  Run("tap Btn_Sign\n wait 1");
  EXPECT_FALSE(IsOpen("SignWindow"));
  ASSERT_TRUE(IsOpen("ChestWindow"));
  EXPECT_EQ(Run("text imgIcon/tip/Text"), shown);
  const double goldShown = Gold();
  TapThroughChest();
  EXPECT_EQ(PiecesEverGiven(), pieces);
  EXPECT_LT(Gold(), goldShown + cash);
  Run("kill");
  EXPECT_FALSE(IsOpen("ChestWindow"));
}

TEST_F(KeptProgressTest, AKillCostsOnlyTheLastSecondsOfFlow) {
  StartBusySite();
  Run("wait 120");
  ExpectAKillToKeepOneOfTheLastFrames();

  // Where nothing is sold, only the beat writes: the machine fills its stations while the forklifts stand.
  Run("set 1_MiningFactoryUnlock 0\n kill");
  for (ForkliftView* forklift : MachineCtrl::Instance().CtrlView()->ForkliftList()) {
    forklift->GetNode().SetActive(false);
  }
  const double gold = Gold();
  Run("wait 30");
  ASSERT_EQ(Gold(), gold) << "something was sold";
  ExpectAKillToKeepOneOfTheLastFrames();
}

// A sale writes the wallet and the stores at once, and notes the time with them: after a kill in a sale's frame, a
// later start pays as time away only what came after that frame.
TEST_F(KeptProgressTest, NoSecondIsBothSoldAndPaidAsTimeAway) {
  StartBusySite();
  Run("wait 30");
  // A sale well after the last note of the time.
  std::int64_t sold = 0;
  ASSERT_TRUE(WaitUntil(
      [&] {
        const std::int64_t noted = std::stoll(Run("saved OfflineDate"));
        const double gold = Gold();
        driver.Game().Frame();
        sold = TimeMgr::GetTimeStamp();
        return Gold() > gold && sold - noted >= 2;
      },
      60));
  Run("kill 1800");
  EXPECT_NEAR(std::stoll(Run("saved OfflineSeconds")), TimeMgr::GetTimeStamp() - sold, 1);
}

// Bricks and gems counted out of a store are sold; a kill before the next beat must not put them back.
TEST_F(KeptProgressTest, WhatIsSoldIsNotBackInItsStoreAfterAKill) {
  StartBusySite();
  Run("wait 30");
  for (int sale = 0; sale < 4; ++sale) {
    const double gold = Gold();
    ASSERT_TRUE(WaitUntil([&] { return Gold() > gold; }, 30));
    const Flow sold = Flow::Now();
    Run("kill");
    EXPECT_EQ(Flow::Now(), sold) << "sale " << sale;
  }
}

// The loading screen after a change of world has no beat, so the change writes the flow of the world left, as its
// vehicles have handed it over: a kill while the next world loads keeps that flow.
TEST_F(KeptProgressTest, AKillWhileTheNextWorldLoadsKeepsTheFlowOfTheWorldLeft) {
  StartPastTutorial({"MgrTutorialID 3", "1_MachineAreaLv 5", "1_AutoAreaUnlock 1", "1_AutoAreaSandCount 100.0"});
  // Nothing is sold, so only the beat writes.
  for (ForkliftView* forklift : MachineCtrl::Instance().CtrlView()->ForkliftList()) {
    forklift->GetNode().SetActive(false);
  }
  Run("gold 1e9\n wait 30\n tap Btn_map\n wait 0.5\n tap World_2/Btn_money\n wait 0.5");
  const std::string noted = Run("saved OfflineDate");
  ASSERT_TRUE(WaitUntil([&] { return Run("saved OfflineDate") != noted; }, 6)) << "no beat";
  const Flow atBeat = Flow::Now();
  Run("wait 3");
  ASSERT_NE(Flow::Now(), atBeat) << "nothing moved";

  Run("tap World_2/Btn_go");
  const Flow left = Flow::Of(1);
  Run("wait 1");
  ASSERT_TRUE(IsOpen("LoadingWindow"));
  Run("kill");
  EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 2);
  EXPECT_EQ(Flow::Of(1), left);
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

class KeptAdBreakTest : public KeptProgressTest, public testing::WithParamInterface<std::string_view> {};

// The gift of the Ad break is owed once it shows, and a stop of the game while it shows neither loses it nor pays it
// twice.
TEST_P(KeptAdBreakTest, AnAdBreakLeftOpenIsPaidOnce) {
  StartPastTutorial();
  ASSERT_TRUE(WaitUntil([] { return IsOpen("InterADWindow"); }, 200));
  const double diamonds = Diamonds();
  Run(GetParam());
  EXPECT_EQ(Diamonds(), diamonds + 1);
  Run("restart");
  EXPECT_EQ(Diamonds(), diamonds + 1);
}

INSTANTIATE_TEST_SUITE_P(QuitOrKill, KeptAdBreakTest, testing::Values("restart", "kill"));

// A copy of the game's data in which an interstitial may show from the start of play: with no wait after a start and
// no lengthening of the interval by the player's habits.
class TimelyInterstitialData {
 protected:
  EngineOptions Options() const {
    EngineOptions options = TestOptions();
    std::filesystem::copy(options.dataDir, data.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path file = data.Path() / "SDKBundle/Settings.json";
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(file));
    settings["enableOpenIntervalTime"] = false;
    settings["enableAndroidAdBehaviorScoreTiering"] = false;
    std::ofstream(file) << settings.dump();
    options.dataDir = data.Path();
    return options;
  }

 private:
  TempDir data;
};

class KeptChestAdvertTest : protected TimelyInterstitialData, public KeptProgressTest {
 protected:
  KeptChestAdvertTest() : KeptProgressTest(Options()) {}

  std::string Interstitials() { return Run("saved PLAYER_INTERSTITIAL_AD_COUNT"); }
  // Starts again with a free manager chest due and the sign-in window closed.
  void StartWithFreeManagerChest() { Run("set FreeMgrChestLastDate \"1\"\n restart\n close SignWindow\n wait 0.5"); }
};

TEST_F(KeptChestAdvertTest, AFreeManagerChestShownAgainAfterAKillAsksForNoAdvertWhenItCloses) {
  StartPastTutorial({"MgrTutorialID 3"});
  // A free manager chest asks for an advert as it closes.
  StartWithFreeManagerChest();
  const std::string before = Interstitials();
  Run("tap BtnChest\n wait 0.5");
  TapThroughChest();
  EXPECT_TRUE(IsShown("HouseAdCard"));
  const std::string once = Interstitials();
  EXPECT_NE(once, before);

  // Shown again after a kill, it does not.
  StartWithFreeManagerChest();
  Run("tap BtnChest\n wait 0.5\n kill\n close SignWindow\n wait 0.5");
  ASSERT_TRUE(IsOpen("ChestWindow"));
  TapThroughChest();
  Run("wait 1");
  EXPECT_FALSE(IsShown("HouseAdCard"));
  EXPECT_EQ(Interstitials(), once);
}

}  // namespace
}  // namespace pebblor
