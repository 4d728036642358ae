
/*
 * Plays the timed boosts, advert tickets and advert removal through a running model and checks
 * speeds, wallets, saved keys and the messages sent. A test first puts in the save what it needs,
 * then calls Start, and from there time moves through Pass in quarter-second steps or through Away
 * in one absence.
 */
#include "framework/TimeMgr.h"
#include "model/ModelTest.h"
#include "model/ads/NoAdsMgr.h"
#include "model/ads/QelAdMgr.h"
#include "model/boosts/ADUpMgr.h"
#include "model/boosts/DoubleRVMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "platform/input/Input.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

class BoostsTest : public ModelTest {
 protected:
  static ADUpMgr& Boosts() { return ADUpMgr::Instance(); }
  static float Speed(bool tapped, bool boosted) {
    bool speedUp = false;
    return Boosts().CountSpeedMul(ADUpType::TruckUp, tapped, boosted, speedUp);
  }
  void Pass(float seconds) { Wait(seconds, 0.25f); }
};

TEST_F(BoostsTest, AnOfferLosesValueAndRunsOutUnlessItIsHeld) {
  Start();
  ADUpInfo& held = *Boosts().GetInfo(ADUpType::TruckUp);
  const ADUpInfo& ignored = *Boosts().GetInfo(ADUpType::ForkliftUp);
  Pass(31);
  // Only this offer is paused, 31 seconds in. The other runs on: after 51 seconds its multiplier
  // is down to 2, and after 66 it is back to Ready.
  held.Pause();
  Pass(20);
  EXPECT_EQ(ignored.CurMul(), 2);
  Pass(15);
  EXPECT_EQ(ignored.State(), ADUpState::Ready);
  held.Use(true);
  EXPECT_EQ(Speed(true, true), 4);
  EXPECT_EQ(Speed(true, false), 2);
  EXPECT_EQ(Speed(false, false), 1);
  Pass(55);
  EXPECT_EQ(ignored.State(), ADUpState::Ready);
  // A use lasts 300 seconds, so 55 seconds of it leave 245. The next wait of 246 goes just past
  // the end.
  EXPECT_EQ(held.GetUseTimeSpan(), 245);
  Pass(246);
  EXPECT_EQ(held.State(), ADUpState::Ready);
}

TEST_F(BoostsTest, TheFlyingRewardIsGoldAndASpeedUpByTurns) {
  Start();
  Hear({SendType::ShowAircraft, SendType::HideAircraft, SendType::ShowFlyReward, SendType::TotalSpeedUp});
  Input::FeedKey('f');
  Pass(59);
  EXPECT_FALSE(Boosts().ShowFly());
  Pass(2);
  const double gold = Boosts().CountFlyReward();
  Boosts().CollectFlyReward(true);
  EXPECT_NEAR(CurrencyMgr::Instance().GetCoin(), gold, 0.5);
  Pass(61);
  Boosts().CollectFlyReward(true);
  // The second collection doubles the speed even with neither a tap nor a boost.
  EXPECT_EQ(Speed(false, false), 2);
  Pass(121);
  EXPECT_THAT(TakeHeard(), ElementsAre(SendType::ShowAircraft, SendType::HideAircraft, SendType::ShowFlyReward,
                                       SendType::TotalSpeedUp, SendType::ShowAircraft, SendType::TotalSpeedUp));
}

TEST_F(BoostsTest, DoubleIncomeStocksUpToHalfAnHourAndOutlastsARestart) {
  Start();
  for (int advert = 1; advert <= 7; ++advert) {
    DoubleRVMgr::Instance().AddTime();
    EXPECT_EQ(DoubleRVMgr::Instance().GetReward(), advert == 5);
    // Each advert adds 300 seconds up to 1800, so the seventh leaves the end where the sixth put
    // it.
    EXPECT_EQ(LocalSave::GetLong("DoubleRvTime") - TimeMgr::GetTimeStamp(), std::min(advert, 6) * 300);
  }
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 20);
  Relaunch();
  EXPECT_TRUE(DoubleRVMgr::Instance().InUse());
  Away(1800);
  Pass(1);
  EXPECT_FALSE(DoubleRVMgr::Instance().InUse());
}

TEST_F(BoostsTest, TicketsStandInForAdvertsUpToTheDailyCap) {
  LocalSave::SetInt("AD_Ticket_Count", 16);
  Start();
  TakeCalls();
  int granted = 0;
  const auto ask = [&] { QelAdMgr::Instance().ShowRewardAD("DoubleRV", [&] { ++granted; }); };
  // Fifteen of the 16 tickets are spent and the last request meets the cap. A day later the
  // remaining ticket grants one more, and the request after it finds no advert.
  for (int i = 0; i < 16; ++i) ask();
  EXPECT_EQ(SavedText("Reward_Plus_DoubleRV"), "15");
  EXPECT_THAT(TakeCalls(), ElementsAre("ShowTip Waiting to refresh!"));
  Away(86400);
  TakeCalls();
  ask();
  ask();
  EXPECT_EQ(granted, 16);
  EXPECT_THAT(TakeCalls(), ElementsAre("ShowTip AD not ready"));
}

TEST_F(BoostsTest, ATimeLimitedRemovalEnds) {
  LocalSave::SetInt("REMOVE_AD_KEY", 1);
  LocalSave::SetLong("Remove_AD_Time", TimeMgr::GetTimeStamp() + 10);
  Start();
  Pass(7);
  EXPECT_FLOAT_EQ(NoAdsMgr::GetProfit(), 1.1f);
  Pass(9);
  EXPECT_EQ(SavedText("REMOVE_AD_KEY"), "0");
}

}  // namespace
}  // namespace pebblor
