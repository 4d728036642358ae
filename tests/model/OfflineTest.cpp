#include "framework/GameStateMgr.h"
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
  for (const double seconds : {299., 299., 300., 3 * kHour, 10 * kYear}) {
    Away(seconds);
    Frames();
    OfflineMgr::Instance().Collect(1);
  }
  EXPECT_THAT(calls, ElementsAre("OpenOfflineWindow 300 300", "OpenOfflineWindow 7200 10800",
                                 "OpenOfflineWindow 7200 315360000"));
}

TEST_F(OfflineTest, WhatIsOwedAddsUpUntilItIsCollected) {
  Start();
  Away(400);
  Away(100);
  Away(kHour);
  const double owed = OfflineMgr::Instance().OwedGold();
  EXPECT_THAT(calls,
              ElementsAre("OpenOfflineWindow 400 400", "OpenOfflineWindow 400 400", "OpenOfflineWindow 4000 4000"));
  EXPECT_EQ(OfflineMgr::Instance().Collect(2), 2 * owed);
  EXPECT_EQ(OfflineMgr::Instance().Collect(2), 0);
  EXPECT_EQ(SavedText("OfflineGold"), "0");
}

// The clock is set back an hour at a launch, and half an hour more in the background, which is less than the 2 h that
// are paid; it is right again two minutes after the last real play.
TEST_F(OfflineTest, AClockSetBackPaysNothingAndTheNotedTimeMovesOnlyWithPlay) {
  Start();
  Wait(60, 0.5f);
  RestartWithSave();
  const std::int64_t left = LocalSave::GetLong("OfflineDate");
  engine->WallClock().Advance(-kHour);
  StartModel();
  StartPlay();
  Wait(60, 0.5f);
  Away(-kHour / 2);
  RestartWithSave();
  EXPECT_EQ(LocalSave::GetLong("OfflineDate"), left + 60);

  engine->WallClock().Advance(1.5 * kHour + 120 - 60);
  StartModel();
  StartPlay();
  EXPECT_THAT(calls, testing::IsEmpty());
  EXPECT_EQ(LocalSave::GetLong("OfflineDate"), left + 120);
}

// Such as a change of world, which neither follows a launch nor a return.
TEST_F(OfflineTest, AStartOfPlayWhileHereSettlesNothing) {
  Start();
  engine->WallClock().Advance(400);
  GameStateMgr::Instance().SwitchState(GameState::Loading);
  StartPlay();
  EXPECT_THAT(calls, testing::IsEmpty());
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
