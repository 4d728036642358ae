#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "framework/TimeMgr.h"
#include "model/SavedLimits.h"
#include "model/currency/CurrencyMgr.h"
#include "platform/core/Clock.h"
#include "play/GameTest.h"
#include "services/behavior/AdBehaviorScoreService.h"

// A damaged number in the save is read in range, shown in the game's short form, and saved so that it reads back.
namespace pebblor {
namespace {

constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr std::int64_t kMostLong = std::numeric_limits<std::int64_t>::max();

class DamagedValuesTest : public GameTest {
 protected:
  static double Gold() { return CurrencyMgr::Instance().GetCoin(); }
  static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }

  // A label that holds a number no player reads at a glance: more than six digits in a row, or an exponent.
  static bool IsLong(const std::string& text) {
    return std::regex_search(text, std::regex("[0-9]{7,}|[0-9][eE][-+]?[0-9]"));
  }
};

TEST_F(DamagedValuesTest, AChestShownAgainWithADamagedCountShowsItInRange) {
  struct Case {
    const char* count;
    const char* shown;
  };
  for (const Case& c : {Case{"1e10", "x1B"}, Case{"2147483648", "x1B"}, Case{"-1e10", "x0"}, Case{"12", "x12"}}) {
    SCOPED_TRACE(c.count);
    StartPastTutorial({"MgrTutorialID 3", Format("ShowingChest \"1;0,1004,{0},0,0\"", c.count)});
    if (IsOpen("SignWindow")) Run("tap Btn_Sign\n wait 1");
    ASSERT_TRUE(WaitUntil([] { return IsOpen("ChestWindow"); }, 3));
    Run("tap Win_ChestWindow/btnClose\n wait 3");
    EXPECT_EQ(Run("text Info/item/Reward/txtCount"), c.shown);
    TapThroughChest();
    EXPECT_EQ(Run("saved ShowingChest"), "");
  }
}

// The play clock counts minutes and ten minutes; at the top of an int it stays there, and the next start does not
// take it for a first start.
TEST_F(DamagedValuesTest, ThePlayClockStaysAtTheTopOfItsCounts) {
  StartPastTutorial({Format("QELSDK_COUNT_MINUTE_KEY {0}", kMostInt), "COUNT_TEN_MINUTE_KEY 3"});
  Run("wait 61");
  EXPECT_EQ(Run("saved QELSDK_COUNT_MINUTE_KEY"), std::to_string(kMostInt));
  Run("restart\n wait 61");
  EXPECT_EQ(Run("saved QELSDK_COUNT_MINUTE_KEY"), std::to_string(kMostInt));

  StartPastTutorial({"QELSDK_COUNT_MINUTE_KEY 9", Format("COUNT_TEN_MINUTE_KEY {0}", kMostInt)});
  Run("wait 61");
  EXPECT_EQ(Run("saved QELSDK_COUNT_MINUTE_KEY"), "10");
  EXPECT_EQ(Run("saved COUNT_TEN_MINUTE_KEY"), std::to_string(kMostInt));
}

// The wall clock stops at the end of the year 9999; play goes on, and the time that it notes stays one that reads back.
TEST_F(DamagedValuesTest, PlayAtTheEndOfTimeNotesATimeThatReadsBack) {
  StartPastTutorial();
  Run(Format("restart {0}", Clock::kLastSecond - 5 - TimeMgr::GetTimeStamp()));
  Run("wait 600");
  EXPECT_EQ(Run("saved OfflineDate"), std::to_string(Clock::kLastSecond));
  Run("restart\n wait 30");
  EXPECT_EQ(Run("saved OfflineDate"), std::to_string(Clock::kLastSecond));
}

TEST_F(DamagedValuesTest, TheAdvertProfileReadsEveryNumberWithinItsRange) {
  StartPastTutorial({R"(SDKBundle_AD_BEHAVIOR_PROFILE {"livingDaysAdRecords":[)"
                     R"({"timestampUtcTicks":1e300,"livingDays":1e308,"actionType":2},)"
                     R"({"timestampUtcTicks":-1e300,"livingDays":-1e308,"actionType":4}],)"
                     R"("adCompletedSamples":[{"timestampUtcTicks":1e300,"completed":true}],)"
                     R"("livingDaysAdActionScore":1e300,"adCompletedRate":1e300,"pendingAdClickJump":null})"});
  Run("wait 10");
  const AdBehaviorProfileData& profile = AdBehaviorScoreService::Instance().Profile();
  ASSERT_EQ(profile.livingDaysAdRecords.size(), 2u);
  EXPECT_EQ(profile.livingDaysAdRecords[0].livingDays, kMostInt);
  EXPECT_EQ(profile.livingDaysAdRecords[0].timestampUtcTicks, kMostLong);
  EXPECT_EQ(profile.livingDaysAdRecords[1].livingDays, std::numeric_limits<int>::min());
  ASSERT_EQ(profile.adCompletedSamples.size(), 1u);
  EXPECT_EQ(profile.adCompletedSamples[0].timestampUtcTicks, kMostLong);
}

TEST_F(DamagedValuesTest, ADamagedWalletReadsWithinZeroAndTheMostAnAmountHolds) {
  struct Case {
    const char* saved;
    double read;
    const char* shown;
  };
  for (const Case& c : {Case{"-1", 0, "0"}, Case{"-1e308", 0, "0"}, Case{"1.7976931348623157e308", kMaxAmount, "100dt"},
                        Case{"1e308", kMaxAmount, "100dt"}}) {
    SCOPED_TRACE(c.saved);
    StartPastTutorial({Format("1_Gold \"{0}\"", c.saved), Format("Diamond \"{0}\"", c.saved)});
    EXPECT_EQ(Gold(), c.read);
    EXPECT_EQ(Diamonds(), c.read);
    for (const char* window : {"BattleWindow", "ShopWindow"}) {
      if (!IsOpen(window)) Run(Format("open {0}\n wait 1", window));
      for (const char* counter : {"Money", "Diamond"}) {
        EXPECT_EQ(Run(Format("text Win_{0}/Root/Top/TopPanel/{1}/Text", window, counter)), c.shown) << window;
      }
    }
    Run("close ShopWindow\n wait 0.5");
    // What the wallet holds now is what a relaunch reads.
    Run("gold 1\n restart");
    EXPECT_EQ(Gold(), c.read == 0 ? 1 : c.read);
    EXPECT_EQ(Diamonds(), c.read);
  }
}

TEST_F(DamagedValuesTest, EveryAmountOnScreenIsShort) {
  StartPastTutorial({"Diamond \"9223372036854775807\"", "1_MissionDataID_0 1003", "1_MissionType_0 300",
                     "1_CurMissiongState_0 1", "1_MissionCur_0 \"1e35\"", "1_MissionTarget_0 \"1e36\""});
  Run("gold -1e308");
  EXPECT_EQ(Run("text Win_BattleWindow/Root/Top/TopPanel/Money/Text"), "-100dt");
  EXPECT_EQ(Run("text Win_BattleWindow/Root/Top/TopPanel/Diamond/Text"), "9.22ab");

  Run("tap BtnAchievement/Achievement\n wait 0.3");
  ASSERT_TRUE(IsOpen("MissionWindow"));
  EXPECT_EQ(Run("text Mission_0/top/Text"), "Tap vehicles 1ah times");
  EXPECT_EQ(Run("text Mission_0/Reward_bg/Slider/Text"), "100ag/1ah");
  for (const char* label : {"MissionTip/*/doing/txtTitle", "MissionTip/*/doing/slider/Text"}) {
    if (IsShown(label)) {
      EXPECT_FALSE(IsLong(Run(Format("text {0}", label)))) << label;
    }
  }
}

}  // namespace
}  // namespace pebblor
