#include "model/areas/machine/MachineMgr.h"
#include "model/offline/OfflineMgr.h"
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

// A clock that is wrong for a while, ahead or behind, at a start or in the background, in a land and a water world.
// Behind the noted time by more than the longest absence that is paid, it is taken as right; by less, the time played
// under it is not paid again. So it pays at most one capped absence that never was, and withholds at most one.
class WrongClockTest : public RewardWindowsTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kHour = 3600;
  static constexpr int kDay = 24 * kHour;
  static constexpr int kYear = 365 * kDay;
  static constexpr double kPaidSeconds = 2 * kHour;

  void Start(std::initializer_list<std::string_view> saved = {}) {
    Run(Format("set CurWorldID {0}\n set World_1_Unlock 1\n set World_{0}_Unlock 1", GetParam()));
    for (const std::string_view entry : saved) Run(Format("set {0}", entry));
    StartWithoutAdverts();
    ASSERT_EQ(WorldMgr::Instance().CurWorldID(), GetParam());
  }
  // Collects what the offline window offers, if it is open, and returns the seconds that it stood for.
  std::int64_t Collect() {
    Run("wait 0.3");
    if (!IsOpen("OfflineWindow")) return 0;
    const std::int64_t seconds = OfflineMgr::Instance().OwedSeconds();
    Run("tap bg01/Btn_OK\n wait 0.5");
    EXPECT_FALSE(IsOpen("OfflineWindow"));
    return seconds;
  }
  // An hour away is paid as an hour, give or take the seconds that a start takes.
  void ExpectAnHourAwayPaid() {
    Run(Format("wait 10\n away {0}", kHour));
    EXPECT_THAT(Collect(), testing::AllOf(testing::Ge(kHour), testing::Le(kHour + 10)));
  }
  // Sets the clock back at a start or in the background, plays for a while, and sets the clock right two minutes after
  // the last play. Returns the gold that the offline window then paid.
  double SetBackForAWhile(bool atStart, int secondsBack, int secondsPlayed) {
    SCOPED_TRACE(Format("{0} s back {1} for {2} s of play", secondsBack, atStart ? "at a start" : "in the background",
                        secondsPlayed));
    const std::string_view leave = atStart ? "restart" : "away";
    Run(Format("wait 10\n {0} {1}", leave, -secondsBack));
    EXPECT_EQ(Collect(), 0);
    Run(Format("wait {0}", secondsPlayed));
    const double gold = Gold();
    Run(Format("{0} {1}", leave, secondsBack + 120));
    Collect();
    return Gold() - gold;
  }
};

TEST_P(WrongClockTest, AnHourBackPaysNothingWhenRightAgain) {
  Start();
  EXPECT_LT(SetBackForAWhile(true, kHour, 400), Sales());
  EXPECT_LT(SetBackForAWhile(true, kHour, 1200), Sales());
  EXPECT_LT(SetBackForAWhile(false, kHour, 1200), Sales());
}

// Behind by less than the hours that are paid, the clock is not believed. Each row buys more hours than the one before.
TEST_P(WrongClockTest, BehindByLessThanThePaidHoursPaysNothingWhenRightAgain) {
  const std::pair<std::string_view, int> rows[] = {
      {"OfflineManager 1", 8},        // 10 h are paid
      {"ShopManagerUnlock_2 1", 12},  // and the Shift Leader's 4
      {"ShopManagerUnlock_1 1", 15},  // and the Night Guard's 2
  };
  for (const auto& [bought, hoursBack] : rows) {
    Start({bought});
    EXPECT_LT(SetBackForAWhile(true, hoursBack * kHour, 400), Sales()) << bought;
  }
}

// Further behind than the 2 h that are paid, the clock is believed: right again, it pays at most those 2 h, once.
TEST_P(WrongClockTest, ADayOrAYearBackPaysAtMostTheCapOnceWhenRightAgain) {
  Start();
  for (const auto& [atStart, back, played] : {std::tuple{true, kDay, 60}, std::tuple{true, kDay, 1200},
                                              std::tuple{false, kDay, 400}, std::tuple{true, kYear, 60}}) {
    EXPECT_LT(SetBackForAWhile(atStart, back, played), OfflineGold(kPaidSeconds) + Sales());
    Run("restart");
    EXPECT_EQ(Collect(), 0);
    ExpectAnHourAwayPaid();
  }
}

TEST_P(WrongClockTest, ADayAheadInTheBackgroundIsPaidOnceAndRightAgainTheNextHourIsPaid) {
  Start();
  Run(Format("wait 10\n away {0}", kDay));
  EXPECT_EQ(Collect(), kDay);
  Run(Format("wait 10\n away {0}", -kDay));
  EXPECT_EQ(Collect(), 0);
  ExpectAnHourAwayPaid();
}

TEST_P(WrongClockTest, TwelveHoursAheadAtAStartAndRightAtTheNextTheNextHourIsPaid) {
  Start();
  Run(Format("restart {0}", 12 * kHour));
  EXPECT_GE(Collect(), 12 * kHour);
  Run(Format("wait 10\n restart {0}", -12 * kHour));
  EXPECT_EQ(Collect(), 0);
  ExpectAnHourAwayPaid();
}

// Ninety minutes is less than the 2 h that are paid, so the noted time holds while the clock catches up with it.
TEST_P(WrongClockTest, NinetyMinutesAheadAtAStartWithholdsAtMostThoseMinutesOfTheAbsencesAfter) {
  constexpr int kAhead = 90 * 60;
  Start();
  Run(Format("restart {0}", kAhead));
  EXPECT_GE(Collect(), kAhead);
  Run(Format("wait 10\n restart {0}", -kAhead));
  EXPECT_EQ(Collect(), 0);
  std::int64_t away = 0;
  std::int64_t paid = 0;
  for (const int seconds : {40 * 60, 20 * 60, kHour, kHour}) {
    Run(Format("wait 10\n away {0}", seconds));
    away += seconds;
    paid += Collect();
  }
  EXPECT_GE(paid, away - kAhead);
  EXPECT_LE(paid, away);
}

// Three hours ahead at a start, collected, and then right again: nothing is paid a second time.
TEST_P(WrongClockTest, ThreeHoursAheadOncePaysItsAbsenceOnce) {
  Start();
  Run(Format("restart {0}", 3 * kHour));
  EXPECT_GE(Collect(), 3 * kHour);
  Run(Format("restart {0}", 120 - 3 * kHour));
  EXPECT_EQ(Collect(), 0);
}

// Ten years ahead at one start, right again three hours later: that absence goes unpaid, but the next is paid in full.
TEST_P(WrongClockTest, TenYearsAheadOnceHoldsOffAtMostOneAbsence) {
  constexpr int kTenYears = 10 * kYear;
  Start();
  const double gold = Gold();
  Run(Format("restart {0}", kTenYears));
  EXPECT_GE(Collect(), kTenYears);
  EXPECT_NEAR(Gold(), gold + OfflineGold(kPaidSeconds), Sales());
  Run(Format("restart {0}", 3 * kHour - kTenYears));
  Collect();
  ExpectAnHourAwayPaid();
}

INSTANTIATE_TEST_SUITE_P(LandAndWater, WrongClockTest, testing::Values(1, 2));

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
