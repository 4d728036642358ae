#include "model/ModelTest.h"
#include "model/offline/OfflineMgr.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using OfflineTest = ModelTest;

constexpr double kHour = 3600;
constexpr double kYear = 365 * 24 * kHour;

TEST_F(OfflineTest, FiveMinutesAwayOrMoreArePaidUpToTheCap) {
  Start();
  for (const double seconds : {299., 299., 300., 3 * kHour, -kYear, 10 * kYear}) {
    Away(seconds);
    Frames();
  }
  EXPECT_THAT(calls, ElementsAre("OpenOfflineWindow 300 300", "OpenOfflineWindow 7200 10800",
                                 "OpenOfflineWindow 7200 315360000"));
}

TEST_F(OfflineTest, OwnedManagersAddHoursAndIncome) {
  UseTable("shopmanager",
           "Index|ShopManagerType|AddValue|IconStr|Name|Desc\n1|Offline|2.5\n2|Income|0.5\n3|Income|0.5\n4|Income|8");
  for (const char* key :
       {"ShopManagerUnlock_1", "ShopManagerUnlock_2", "ShopManagerUnlock_3", "OfflineManager", "MarketingExpert"}) {
    LocalSave::SetBool(key, true);
  }
  Start();
  EXPECT_EQ(OfflineMgr::Profit(), 3);
  Away(20 * kHour);
  EXPECT_THAT(calls, ElementsAre("OpenOfflineWindow 43200 72000"));
}

TEST_F(OfflineTest, LeavingTheFirstLoadingScreenLosesNoEarnings) {
  Start();
  RestartWithSave();
  const std::string left = LocalSave::GetString("OfflineDate");
  engine->WallClock().Advance(kHour);
  StartModel();
  Away(400);
  RestartWithSave();
  EXPECT_EQ(LocalSave::GetString("OfflineDate"), left);

  Start();
  EXPECT_THAT(calls, ElementsAre("OpenOfflineWindow 4000 4000"));
}

TEST_F(OfflineTest, AfterAKillOnlyTheLastSecondsOfPlayCountAsAway) {
  Start();
  Wait(600, 0.5f);
  // A kill leaves what the last frame saved; a quit would have noted the moment of leaving.
  const std::string atKill = LocalSave::GetString("OfflineDate");
  RestartWithSave();
  LocalSave::SetString("OfflineDate", atKill);
  engine->WallClock().Advance(400);
  StartModel();
  StartPlay();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_THAT(calls[0], testing::MatchesRegex("OpenOfflineWindow 40[0-5] 40[0-5]"));
}

}  // namespace
}  // namespace pebblor
