#include "model/areas/machine/MachineMgr.h"
#include "model/signin/SignMgr.h"
#include "model/worlds/WorldMgr.h"
#include "scene/transport/pickup/RandomRewardCtrl.h"
#include "ui/RewardsTest.h"

namespace pebblor {
namespace {

class RewardWindowsTest : public RewardsTest {
 protected:
  static double OfflineGold(double seconds) { return MachineMgr::Instance().GetSecondIncome() * seconds / 2; }
  // Room for what the site sells meanwhile.
  static double Sales() { return OfflineGold(100); }
};

TEST_F(RewardWindowsTest, AbsencesAddUpWithinTheCapAndAnAdvertDoublesThem) {
  StartWithoutAdverts();
  Run("away 299");
  EXPECT_FALSE(IsOpen("OfflineWindow"));
  EXPECT_EQ(Run("away 309\n text bg/Time/Text"), "Offline: 00:05:09");
  EXPECT_EQ(Run("away 97200\n text bg/Time/Text"), "Offline: 27:05:09, Only received 2 hours of income");
  Run("wait 0.3\n tap bg01/Btn_ADS\n wait 0.3");
  EXPECT_NEAR(Gold(), 2 * OfflineGold(309 + 7200), Sales());
  EXPECT_EQ(Run("away 600\n text bg/Time/Text"), "Offline: 00:10:00");
}

TEST_F(RewardWindowsTest, QuittingPaysTheOfflineEarningsOnce) {
  StartWithoutAdverts();
  Run("away 3600\n restart\n restart");
  EXPECT_FALSE(IsOpen("OfflineWindow"));
  EXPECT_NEAR(Gold(), OfflineGold(3600), Sales());
}

TEST_F(RewardWindowsTest, AKillWithTheWindowOpenOffersTheSameSumAgainAndPaysItOnce) {
  StartWithoutAdverts();
  Run("away 4000\n wait 0.3");
  ASSERT_TRUE(IsOpen("OfflineWindow"));
  const std::string shown = Run("text bg01/Gold/Gold/Text");
  const double gold = Gold();

  Run("kill\n wait 0.3");
  ASSERT_TRUE(IsOpen("OfflineWindow"));
  EXPECT_EQ(Run("text bg01/Gold/Gold/Text"), shown);
  EXPECT_EQ(Run("text bg/Time/Text"), "Offline: 01:06:40");

  // Ten minutes pass before the next start.
  const std::int64_t noted = std::stoll(Run("saved OfflineDate"));
  Run(Format("set OfflineDate \"{0}\"\n kill\n wait 0.3", noted - 600));
  ASSERT_TRUE(IsOpen("OfflineWindow"));
  // And the few seconds that the start took.
  EXPECT_THAT(Run("text bg/Time/Text"), testing::MatchesRegex("Offline: 01:16:4[0-9]"));
  Run("tap bg01/Btn_OK\n wait 0.5");
  EXPECT_FALSE(IsOpen("OfflineWindow"));
  EXPECT_NEAR(Gold(), gold + OfflineGold(4600), Sales());

  Run("kill\n wait 0.3");
  EXPECT_FALSE(IsOpen("OfflineWindow"));
  EXPECT_NEAR(Gold(), gold + OfflineGold(4600), Sales());
}

// The clock goes back a day while the game is in the background, and is right again two minutes after the last play.
TEST_F(RewardWindowsTest, AClockSetBackPaysNothingWhenItIsRightAgain) {
  StartWithoutAdverts();
  Run("wait 60\n away -86400\n wait 60\n away 86460\n wait 0.3");
  EXPECT_FALSE(IsOpen("OfflineWindow"));
}

// A clock set back, at a start or while the game is in the background, for some minutes of play; it is right again two
// minutes after the last play. Those minutes were play, not time away.
struct SetBackClock {
  bool atStart;
  int secondsBack;
  int secondsPlayed;
};

void PrintTo(const SetBackClock& clock, std::ostream* out) {
  *out << (clock.atStart ? "at a start, " : "in the background, ") << clock.secondsBack << " s back, "
       << clock.secondsPlayed << " s of play";
}

class ClockSetBackTest : public RewardWindowsTest, public testing::WithParamInterface<SetBackClock> {};

TEST_P(ClockSetBackTest, TimePlayedIsNotPaidAsTimeAway) {
  const SetBackClock clock = GetParam();
  StartWithoutAdverts();
  Run("wait 10");
  const std::string leave = clock.atStart ? "restart" : "away";
  Run(Format("{0} {1}\n wait {2}\n {0} {3}\n wait 0.3", leave, -clock.secondsBack, clock.secondsPlayed,
             clock.secondsBack + 120));
  EXPECT_FALSE(IsOpen("OfflineWindow")) << Run("text bg/Time/Text");
}

INSTANTIATE_TEST_SUITE_P(UpToADayBack, ClockSetBackTest,
                         testing::Values(SetBackClock{true, 3600, 400}, SetBackClock{true, 86400, 60},
                                         SetBackClock{true, 86400, 1200}, SetBackClock{false, 3600, 1200},
                                         SetBackClock{false, 86400, 400}));

// A clock ten years ahead at one start is right again three hours later: that absence may go unpaid, but the next is
// paid in full.
TEST_F(RewardWindowsTest, AClockFarAheadOnceHoldsOffAtMostOneAbsence) {
  constexpr int kTenYears = 10 * 365 * 86400;
  StartWithoutAdverts();
  const double gold = Gold();
  Run(Format("restart {0}\n wait 0.3", kTenYears));
  ASSERT_TRUE(IsOpen("OfflineWindow"));
  Run("tap bg01/Btn_OK\n wait 0.5");
  EXPECT_NEAR(Gold(), gold + OfflineGold(7200), Sales());

  Run(Format("restart {0}\n wait 0.3", 3 * 3600 - kTenYears));
  if (IsOpen("OfflineWindow")) Run("tap bg01/Btn_OK\n wait 0.5");
  Run("away 3600\n wait 0.3");
  ASSERT_TRUE(IsOpen("OfflineWindow"));
  EXPECT_THAT(Run("text bg/Time/Text"), testing::MatchesRegex("Offline: 01:00:0[0-9]"));
}

// A clock a year back at one start, then right again, pays at most the usual cap, and once.
TEST_F(RewardWindowsTest, AClockFarBehindOncePaysAtMostTheCapOnce) {
  constexpr int kYear = 365 * 86400;
  StartWithoutAdverts();
  Run(Format("restart {0}\n wait 60", -kYear));
  if (IsOpen("OfflineWindow")) Run("tap bg01/Btn_OK\n wait 0.5");
  const double gold = Gold();
  Run(Format("restart {0}\n wait 0.3", kYear));
  if (IsOpen("OfflineWindow")) Run("tap bg01/Btn_OK\n wait 0.5");
  Run("restart\n wait 0.3\n away 120\n wait 0.3");
  EXPECT_FALSE(IsOpen("OfflineWindow"));
  EXPECT_LT(Gold(), gold + OfflineGold(7200) + Sales());
}

// Three hours ahead at a start, collected, and then right again: nothing is paid a second time.
TEST_F(RewardWindowsTest, AClockAheadOncePaysItsAbsenceOnce) {
  StartWithoutAdverts();
  Run("restart 10800\n wait 0.3");
  ASSERT_TRUE(IsOpen("OfflineWindow"));
  Run("tap bg01/Btn_OK\n wait 0.5");
  Run("restart -10680\n wait 0.3");
  EXPECT_FALSE(IsOpen("OfflineWindow"));
}

TEST_F(RewardWindowsTest, AnAdvertThatEndsAfterCollectingPaysNoOfflineEarnings) {
  StartPastTutorial();
  Run("away 3600\n wait 0.3");
  StartAdvert("bg01/Btn_ADS");
  ClickUnderAdvert("bg01/Btn_OK");
  FinishAdvert();
  EXPECT_NEAR(Gold(), OfflineGold(3600), Sales());
}

TEST_F(RewardWindowsTest, APickupLeavesWithItsWindowAndPaysOnlyForAnAdvert) {
  StartWithoutAdverts();
  RandomRewardView& pickup = RandomRewardCtrl::Instance().View();
  for (const bool take : {false, true}) {
    ASSERT_TRUE(WaitUntil([&] { return pickup.State() == RandomRewardState::Show; }, 61));
    pickup.OpenWindow();
    Run(take ? "wait 0.3\n tap Btn_ADS" : "wait 0.3\n tap Btn_closed");
    EXPECT_EQ(Diamonds(), take ? pickup.Reward() : 0);
    EXPECT_EQ(pickup.State(), RandomRewardState::CoolDown);
  }
}

TEST_F(RewardWindowsTest, EachOfSevenDaysIsSignedOnce) {
  StartWithoutAdverts();
  Run("restart\n wait 0.5\n tap Win_SignWindow/Root/bg/Btn_ADS\n tap Btn_Sign");
  EXPECT_EQ(Diamonds(), 40);
  EXPECT_TRUE(IsShown("Day1/Icon_sign"));
  Run("wait 0.6");
  EXPECT_FALSE(IsOpen("SignWindow"));

  for (int day = 2; day <= 7; ++day) {
    Run("away 86400\n restart\n wait 0.5\n tap Btn_Sign");
    EXPECT_EQ(SignMgr::Instance().SignDay(), day);
    EXPECT_EQ(Run("problems"), "");
  }
  Run("away 86400\n restart");
  EXPECT_FALSE(IsOpen("SignWindow"));
}

TEST_F(RewardWindowsTest, AWorldIsUnlockedWithGoldAndThenVisited) {
  StartWithoutAdverts();
  Run("tap Btn_map\n wait 0.3\n tap World_2/Btn_money");
  EXPECT_TRUE(IsOpen("MsgTipWindow"));
  EXPECT_TRUE(IsShown("World_1/Btn_now"));
  EXPECT_TRUE(IsShown("World_2/Btn_money/imgLock"));

  Run("gold 100000");
  EXPECT_FALSE(IsShown("World_2/Btn_money/imgLock"));
  Run("tap World_2/Btn_money\n tap World_2/Btn_go");
  EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 2);
  EXPECT_FALSE(IsOpen("WorldWindow"));
}

}  // namespace
}  // namespace pebblor
