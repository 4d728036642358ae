
/*
 * Covers what depends on the day or may happen only once: sign-in rewards, time warps bought with
 * diamonds, the rating window and the minutes played. Small tables replace the game's own before
 * Start, and Away moves the clock in either direction.
 */
#include "model/ModelTest.h"
#include "model/ads/QelAdMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/rating/RateMgr.h"
#include "model/shop/ShopMgr.h"
#include "model/signin/SignMgr.h"

namespace pebblor {
namespace {

using DailyTest = ModelTest;
using testing::ElementsAre;

TEST_F(DailyTest, SignInDaysAreClaimedInOrderOneADay) {
  UseTable("sign", "Day|RewardType|RewardNum\n1|Coin|100\n2|Chest|3\n3|Diamond|5");
  LocalSave::SetString("LastSignedTime", "soon");
  Start();
  SignMgr& sign = SignMgr::Instance();
  // Day 2 is refused before day 1, day 1 pays once, and day 2 must then wait for another date. The
  // 200 coins are the row's 100, doubled by the true flag.
  for (const int day : {2, 1, 1, 2}) sign.TrySign(day, true);
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 200);
  EXPECT_EQ(SavedText("SignInDay"), "1");
  EXPECT_THAT(SavedText("LastSignedTime"), testing::MatchesRegex("[1-9][0-9]?/[1-9][0-9]?/[0-9]{4} 12:00:00 AM"));
  EXPECT_FALSE(sign.HasCanSign());
  Away(3 * 86400);
  EXPECT_TRUE(sign.HasCanSign());
  sign.TrySign(2, true);
  EXPECT_EQ(SavedText("3_ChestCount"), "2");
  // With the clock a year back, before the last signing, no day can be signed.
  Away(-365 * 86400);
  EXPECT_FALSE(sign.HasCanSign());
  sign.TrySign(9, false);
  EXPECT_THAT(TakeErrors(), ElementsAre("signInfo is null:9"));
}

TEST_F(DailyTest, ATimeWarpTurnsDiamondsIntoIncome) {
  UseTable("shop", "ItemId|UnLockType|ItemType|Param|Value|Desc\n1|Diamond|TimeWarp|10|100|d");
  Start();
  TakeCalls();
  CurrencyMgr::Instance().SetDiamond(29);
  // Each warp costs 10, so 29 diamonds pay for two and leave 9. The third fails its condition, and
  // item 2 has no row.
  for (const int id : {1, 1, 1, 2}) Send::SendMsg(SendType::TryUnLockItem, id);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 9);
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 900);
  EXPECT_THAT(TakeCalls(), testing::Contains("ShowTip Get {0} Cash! 450").Times(2));
  EXPECT_THAT(TakeErrors(), ElementsAre("Condition is Fail:1", "iteminfo is null:2"));
}

TEST_F(DailyTest, TheRatingIsAskedForOnce) {
  LocalSave::SetInt("RateCount", 0);
  StartModel();
  RateMgr::Instance().ShowRateWindow();
  EXPECT_EQ(SavedText("RateCount"), "0");
  RestartWithSave();
  Start();
  for (int i = 0; i < 2; ++i) RateMgr::Instance().ShowRateWindow();
  EXPECT_THAT(TakeCalls(), testing::Contains("OpenRateWindow").Times(1));
}

TEST_F(DailyTest, OnlyTheFirstDaysMinutesAreCountedTwice) {
  Start();
  Wait(61, 0.25f);
  Away(86400);
  Wait(120, 0.25f);
  // One minute on the first day and two on the next make 3, while the limited counter stays at 1.
  EXPECT_EQ(SavedText("CountMinute"), "3");
  EXPECT_EQ(SavedText("LimitDay"), "1");
  EXPECT_EQ(SavedText("Limit_CountMinute"), "1");
}

}  // namespace
}  // namespace pebblor
