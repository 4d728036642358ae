/*
 * Waits for timed offers to appear in the running game, then takes, refuses or ignores them and
 * checks what they pay. An offer goes from its button in the scene to a window and, after an
 * advert, to a boost or a reward. The two flying rewards, a helicopter with gold and a general
 * speed-up, take turns, so a test that needs one of them has to get past the other first.
 */
#include "framework/AcNumMgr.h"
#include "model/ads/NoAdsMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/boosts/ADUpMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/ui/Image.h"
#include "ui/RewardsTest.h"
#include "ui/rewards/FlyRewardWindow.h"

namespace pebblor {
namespace {

class OffersTest : public RewardsTest {
 protected:
  static ADUpMgr& Boosts() { return ADUpMgr::Instance(); }

  void WaitFor(std::string_view path, double seconds) {
    ASSERT_TRUE(WaitUntil([path] { return IsShown(path); }, seconds)) << path;
    // The path counts as shown as soon as it appears, so this gives it time to settle before a
    // tap.
    Run("wait 2.5");
  }

  void WaitForSpeedUp() {
    ASSERT_TRUE(WaitUntil([] { return Boosts().IsAircraftWaiting(); }, 61));
    // The helicopter has the first turn. Ending it without a reward brings on the speed-up.
    Boosts().CollectFlyReward(false);
    WaitFor("FlyReward/Button", 61);
  }

  void ChangeWorld(int worldID) {
    WorldMgr::Instance().ChangeWorld(worldID);
    ASSERT_TRUE(WaitUntil([] { return IsOpen("BattleWindow") && !IsOpen("LoadingWindow"); }, 10));
    // The sign-in window may open in the new world and would otherwise lie over the scene.
    if (IsOpen("SignWindow")) Run("close SignWindow");
  }
};

TEST_F(OffersTest, AnOfferWaitsForItsWindowAndRunsOnlyAfterAWholeAdvert) {
  StartPastTutorial();
  WaitFor("Content/TruckUp", 31);
  // The wait is longer than an offer lasts untouched, yet this one stays because its window is
  // open.
  Run("tap Content/TruckUp\n wait 40");
  EXPECT_FALSE(IsShown("Content/ForkliftUp")) << "the others run out";
  EXPECT_EQ(Run("text Content/TruckUp/txtMul"), "x4");

  StartAdvert("Btn_ADS");
  // Closing the advert early must leave the offer open and the boost off, so that it can be tried
  // again.
  Run("tap HouseAdCard/Btn_close\n wait 1");
  EXPECT_TRUE(IsOpen("ADUpWindow"));
  EXPECT_FALSE(IsShown("Content/TruckUpTime"));

  StartAdvert("Btn_ADS");
  ASSERT_TRUE(WaitUntil([] { return !IsOpen("ADUpWindow"); }, 7));
  EXPECT_FALSE(IsShown("Content/TruckUp"));
  EXPECT_EQ(Run("text TruckUpTime/Time/Text"), "05:00");
  // 300 s less 10.5 s leaves 289.5 s, which may read as 04:49 or 04:50 depending on the moment.
  EXPECT_THAT(Run("wait 10.5\n text TruckUpTime/Time/Text"), testing::AnyOf("04:49", "04:50"));
}

TEST_F(OffersTest, AnOfferThatIsTurnedDownComesBack) {
  StartWithoutAdverts();
  WaitFor("Content/TruckUp", 31);
  Run("tap Content/TruckUp\n wait 0.3\n tap Btn_closed");
  EXPECT_FALSE(IsShown("Content/TruckUp"));
  WaitFor("Content/TruckUp", 31);
}

TEST_F(OffersTest, DoubleIncomeIsCappedAndEveryFifthAdvertPaysDiamonds) {
  StartWithoutAdverts();
  const auto litPips = [] { return NodePath::FindAll("Watched").size(); };
  EXPECT_EQ(Run("tap btnDoubleRV\n wait 0.3\n text Double/Outline/Text"), "00:00");
  // Seven adverts go past both limits. The pips read 1, 2, 3, 4, 0, 1, 2, and the 20 diamonds come
  // with the fifth and are not paid again by the seventh.
  for (int adverts = 1; adverts <= 7; ++adverts) {
    Run("tap Btn_ADS");
    EXPECT_EQ(litPips(), adverts % 5);
    EXPECT_EQ(Diamonds(), adverts < 5 ? 0 : 20);
  }
  EXPECT_EQ(Run("text Double/Outline/Text"), "30:00");
}

TEST_F(OffersTest, AnAdvertButtonFollowsTicketsRemovalAndTheDailyCap) {
  StartPastTutorial();
  Run("tap btnDoubleRV\n wait 0.3");
  // Refers to a node inside the open window, so the window must stay open to the end of the test.
  const Image& icon = *NodePath::Get("Btn_ADS/layout/Image").GetComponent<Image>();
  const Sprite* advert = icon.GetSprite();
  NoAdsMgr::Instance().SetADTicketCount(1);
  EXPECT_NE(icon.GetSprite(), advert);
  Run("tap Btn_ADS");
  EXPECT_EQ(icon.GetSprite(), advert);

  QelAdMgr::Instance().RemoveAds(RemoveADType::Plus);
  EXPECT_FALSE(icon.IsActive());
  EXPECT_FALSE(IsShown("Btn_ADS/txtTime"));

  // Far more than a day allows, so the button must give way to a countdown.
  NoAdsMgr::Instance().AddRewardPlusCount("DoubleRV", 100);
  EXPECT_FALSE(IsShown("Btn_ADS/layout"));
  const std::string countdown = Run("text Btn_ADS/txtTime");
  // Compares text, not numbers. That follows the time only while both labels have the same
  // zero-padded form, as 05:59:59 sorts before 06:00:01.
  EXPECT_LT(Run("wait 2.1\n text Btn_ADS/txtTime"), countdown);
}

TEST_F(OffersTest, TheInterstitialsGiftIsAnnouncedAndCollectsItselfOnce) {
  StartPastTutorial();
  ASSERT_TRUE(WaitUntil([] { return IsShown("AD_Up/InterAD"); }, 125));
  ASSERT_TRUE(WaitUntil([] { return IsOpen("InterADWindow"); }, 3.1));
  EXPECT_FALSE(IsShown("AD_Up/InterAD"));
  const double gold = Gold();
  Run("wait 4");
  // At least thirty seconds of income. Sales during the wait may add to it, so there is no upper
  // limit.
  EXPECT_GE(Gold() - gold, MachineMgr::Instance().GetSecondIncome() * 30);
  EXPECT_EQ(Diamonds(), 1);
  EXPECT_TRUE(IsShown("HouseAdCard"));
}

TEST_F(OffersTest, EveryAdBreakIsFollowedByItsAdvert) {
  StartPastTutorial();
  for (int offer = 1; offer <= 4; ++offer) {
    SCOPED_TRACE(offer);
    ASSERT_TRUE(WaitUntil([] { return IsOpen("InterADWindow"); }, 125));
    ASSERT_TRUE(WaitUntil([] { return IsShown("HouseAdCard"); }, 3.5));
    Run("wait 2.5\n tap HouseAdCard/Btn_close\n wait 1");
  }
}

TEST_F(OffersTest, TheFlyingRewardsComeByTurnsAndEachPaysOnce) {
  StartWithoutAdverts();
  WaitFor("AD_Up/Aircraft", 80);
  Run("tap AD_Up/Aircraft\n wait 0.6");
  const double gold = Gold();
  Run("tap Btn_ADS");
  const double income = MachineMgr::Instance().GetSecondIncome();
  // The reward is about 300 seconds of income, with a tenth either way for its random part and for
  // sales.
  EXPECT_NEAR(Gold() - gold, 300 * income, 30 * income);
  EXPECT_FALSE(IsShown("AD_Up/Aircraft"));
  FlyRewardWindow::OpenWindow(FlyRewardType::Aircraft);
  EXPECT_FALSE(IsOpen("FlyRewardWindow")) << "the helicopter is leaving";

  WaitFor("FlyReward/Button", 61);
  // Waits longer than the 60 s in which an untapped speed-up ends, to show that an open window
  // holds it.
  Run("wait 4\n tap FlyReward/Button\n wait 70");
  EXPECT_FALSE(IsShown("bg/txtCount"));
  Run("tap Btn_ADS");
  EXPECT_EQ(Run("text TotalUpTime/Time/Text"), "02:00");
  EXPECT_EQ(Boosts().CurFlyType(), FlyRewardType::Aircraft);
}

TEST_F(OffersTest, ASpeedUpThatNobodyTapsEndsEvenAcrossAChangeOfWorld) {
  StartWithoutAdverts();
  WaitForSpeedUp();
  ChangeWorld(2);
  ASSERT_TRUE(WaitUntil([] { return !Boosts().ShowFly(); }, 60));
  // The offer has ended by now, but its button needs a moment more to leave the scene.
  Run("wait 2.1");
  EXPECT_FALSE(IsShown("FlyReward/Button"));
  EXPECT_FALSE(Boosts().InTotalSpeedUp());
  EXPECT_EQ(Boosts().CurFlyType(), FlyRewardType::Aircraft);
}

TEST_F(OffersTest, TheHelicopterPaysWhatItsWindowShows) {
  StartWithoutAdverts();
  // Two draws of the amount may agree by chance.
  for (int helicopter = 0; helicopter < 4; ++helicopter) {
    WaitFor("AD_Up/Aircraft", 80);
    const std::string shown = Run("tap AD_Up/Aircraft\n wait 0.6\n text bg/txtCount");
    // At each change of gold, the price buttons in the scene ask what a helicopter would bring.
    CurrencyMgr::Instance().AddCoin(-Gold());
    // Follows the emptying of the purse with no wait, so that what is in it afterwards is the
    // reward alone and can be compared with the text from the window.
    Run("tap Btn_ADS");
    EXPECT_EQ(AcNumMgr::ACNum(Gold()), shown);
    // Passes over the speed-up's turn, so that the next round gets a helicopter again.
    Boosts().CollectFlyReward(false);
  }
}

}  // namespace
}  // namespace pebblor
