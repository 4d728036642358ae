/*
 * Follows analytics events from the calls that raise them to the journal of the local services,
 * which Count and Events read. Events raised before a service is ready wait in a queue; revenue
 * and play-time events are also saved, so that a later launch can deliver them. Pay feeds an
 * advert impression into the revenue totals, and Restart followed by Start stands for a new launch
 * on the same store.
 */
#include "platform/outside/local/LocalAnalytics.h"
#include "services/SDKBundle.h"
#include "services/ServicesTest.h"
#include "services/analytics/AnalyticsHubMgr.h"
#include "services/analytics/SocialAnalyticsMgr.h"
#include "services/revenue/QelSDKTime.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct StalledSocial : LocalSocial {
  // The callback is dropped unanswered, so the service does not become ready and its events have
  // to wait.
  void Initialize(const std::string&, Action) override {}
};

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EventsWaitForTheirServiceAndKeepTheirOrder) {
  SDKBundle::TrackCustomEvent("first");
  SDKBundle::TrackCustomEvent("second", {{"a", 1}, {"b", "x"}});
  AnalyticsHubMgr::Instance().TrackEvent("split", {{"a", 1}, {"b", 2.5}});
  // The queue takes 200 events; the 201st, at i = 200, is refused, and 200 arrive after the start.
  for (int i = 0; i <= 200; ++i) EXPECT_EQ(SocialAnalyticsMgr::Instance().LogEvent("plain"), i < 200);
  Start();
  // Five values are over the limit of four: an error is logged, yet the event goes out with all
  // five.
  SDKBundle::TrackCustomEvent("third", {1, 2, 3, 4, "five"});
  SDKBundle::TrackHubCustomEvent("nameless", "", 1);

  EXPECT_THAT(JournalText(), testing::ContainsRegex("first.*second:a:1.*second:b:x.*third:1:2:3:4:five"));
  EXPECT_EQ(Count("game", "first"), 1);
  EXPECT_THAT(Events("primary", "split"), ElementsAre(R"({"a":"1"})", R"({"b":"2.5"})"));
  EXPECT_EQ(Count("social", "plain"), 200);
  EXPECT_EQ(Count("primary", "nameless"), 0);
  ExpectErrors({"More than  4 events count", "eventName=nameless"});
}

TEST_F(AnalyticsTest, GameAnalyticsStartsThoughPrimaryAnalyticsCannot) {
  struct Unavailable : LocalPrimaryAnalytics {
    void CheckAndFixDependencies(DependencyCallback done) override { done("a library is missing"); }
  };
  Use<PrimaryAnalyticsService, Unavailable>();
  Start();
  Pay(0.02);
  EXPECT_EQ(Count("game", "start"), 1);
  // The payment is not even added to the totals while primary analytics is unavailable.
  EXPECT_FALSE(Store().HasKey("AD_REVENUE_01"));
  ExpectErrors({"a library is missing"});
}

TEST_F(AnalyticsTest, AttributionHearsOfFiftyShownAdvertsInAll) {
  for (int run = 0; run < 2; ++run) {
    Restart();
    Start();
    // The count survives the restart: the first run sends 30, and the second sends 20 of its 30.
    for (int i = 0; i < 30; ++i) SDKBundle::TrackAttributionCustomEvent("ad_Total_Reward_Showed");
  }
  EXPECT_EQ(Count("attribution", "ad_Total_Reward_Showed"), 50);
}

TEST_F(AnalyticsTest, RevenueAddsUpToThresholdsAndAnUnreportedOneAddsNothing) {
  settings.enableAndroidVideoAdSdk = true;
  settings.androidVideoAdAppSecret = settings.androidVideoAdAppId = settings.androidVideoAdPlatformAppId = "id";
  Start();
  Pay(0.004);
  // A negative amount stands for revenue that was not reported. The video service still gets the
  // event, but without a revenue field.
  Pay(-1);
  for (const char* key : {"AD_REVENUE_001", "QEL_LTV_TOTAL_AD_REVENUE", "SOCIAL_AD_REVENUE_PURCHASE"}) {
    EXPECT_EQ(Store().GetFloat(key), 0.004f) << key;
  }
  EXPECT_THAT(Events("video", "ad_revenue"), ElementsAre(HasSubstr(R"("revenue")"), Not(HasSubstr(R"("revenue")"))));

  // 0.004 and 0.011 make 0.015, which passes 0.01: that event goes out and its total returns to 0,
  // dropping the extra 0.005. The total for 0.02 keeps its 0.015. The next 0.01 fills the first
  // total again, for its second event, and takes the other to 0.025, for its first.
  Pay(0.011);
  EXPECT_EQ(Store().GetFloat("AD_REVENUE_001"), 0);
  EXPECT_FLOAT_EQ(Store().GetFloat("AD_REVENUE_002"), 0.015f);
  EXPECT_EQ(Count("primary", "Total_Revenue"), 1);
  EXPECT_EQ(Count("social", "purchase"), 2);
  Pay(0.01);
  EXPECT_EQ(Count("primary", "Total_Ads_Revenue_001"), 2);
  EXPECT_EQ(Count("game", "user_value_achieved:Total_Ads_Revenue_002"), 1);
}

TEST_F(AnalyticsTest, WhatIsReportedOfAnImpressionDependsOnAgeAndPlayTime) {
  // 7300 seconds are 2 hours and 100 seconds, past the two-hour mark and short of three.
  Store().SetString("QELSDK_ACTIVE_PLAY_SECONDS", "7300");
  Start();
  MoveClock(1.1 * kDay);
  Pay(0.009);
  Pay(0.01, AdFormat::Banner);
  EXPECT_EQ(Count("primary", "Qel_Ad_After24H_001"), 1);
  EXPECT_EQ(Count("primary", "Qel_Ad_After48H_001"), 0);
  EXPECT_EQ(Count("primary", "Qel_Ad_Play2H"), 1);
  EXPECT_EQ(Count("primary", "Qel_Ad_Play3H"), 0);

  // The clock goes to 32.1 days after the first start and then to 0.9 days before it. In both
  // places the revenue is still reported, but the impression events and the ltv events are not.
  for (const int days : {31, -33}) {
    MoveClock(days * kDay);
    Pay(1);
  }
  EXPECT_EQ(Count("primary", "Ad_Impression_Revenue"), 4);
  EXPECT_EQ(Count("primary", "ad_impression"), 2);
  EXPECT_EQ(Count("social", "AdImpression"), 2);
  EXPECT_THAT(JournalText(), Not(HasSubstr("qel_ltv")));
}

TEST_F(AnalyticsTest, QueuedEventsReachEachServiceOnceAcrossRestarts) {
  Use<SocialService, StalledSocial>();
  // The minute played next is therefore the fifth, which raises qel_time5.
  Store().SetInt("QELSDK_COUNT_MINUTE_KEY", 4);
  Start(61);
  Pay(0.06);
  Pay(0);
  EXPECT_THAT(JournalText(), Not(HasSubstr("social")));
  // The first launch delivers what social has missed; the second shows that delivered events are
  // not sent again.
  for (int run = 0; run < 2; ++run) {
    Restart();
    Start(61);
    Pay(0);
  }

  for (const char* service : {"social", "attribution"}) EXPECT_EQ(Count(service, "qel_ltv_1d_5"), 1) << service;
  for (const char* service : {"social", "attribution", "primary"})
    EXPECT_EQ(Count(service, "qel_time5_d0"), 1) << service;
  for (const std::string event : {"qel_ltv_1d_5", "qel_time5_d0", "Total_Ads_Revenue_005"}) {
    EXPECT_EQ(Count("game", "user_value_achieved:" + event), 1) << event;
  }
  EXPECT_EQ(Count("social", "purchase"), 4);
  EXPECT_THAT(Store().Keys(), testing::Each(Not(HasSubstr("PENDING"))));
}

TEST_F(AnalyticsTest, ARefusedEventIsKeptAndAnUnconfiguredServiceIsNotWaitedFor) {
  struct Refusing : LocalAttribution {
    void SendEvent(const std::string& name, const EventParams&) override {
      if (name.starts_with("Total")) throw std::runtime_error("offline");
    }
  };
  Use<AttributionService, Refusing>();
  settings.socialAppId = " ";
  Start();
  Pay(0.01);
  ExpectErrors({"sendEvent failed: offline", "LogPurchase refused"});
  Restart();
  Start();
  EXPECT_EQ(Count("attribution", "Total_Ads_Revenue_001"), 1);
  // The retry goes to attribution, which had refused, while primary keeps its single event.
  EXPECT_EQ(Count("primary", "Total_Ads_Revenue_001"), 1);
  // With a blank id social is not waited for; otherwise the queue would still hold the event.
  EXPECT_FALSE(Store().HasKey("QEL_GRT_PENDING_REVENUE_EVENTS"));
}

TEST_F(AnalyticsTest, OldQueuesAreUpgradedAndDamagedOnesDropped) {
  // HubSent survives the upgrade, so attribution gets the old entry and primary does not.
  Store().SetString("QEL_GRT_PENDING_REVENUE_EVENTS",
                    R"({"Events":[{"SchemaVersion":1,"EventName":"Old","TotalRevenue":0.5,"HubSent":true}]})");
  // The 7 is not an event object, and it costs the whole queue, Half included.
  Store().SetString("QEL_LTV_PENDING_EVENTS", R"({"Events":[{"EventName":"Half"},7]})");
  Start();
  EXPECT_EQ(Count("attribution", "Old"), 1);
  EXPECT_EQ(Count("primary", "Old") + Count("attribution", "Half"), 0);
  ExpectErrors({"Load pending ltv events failed: "});

  Restart();
  Store().SetString("QEL_GRT_PENDING_REVENUE_EVENTS", "{");
  Start();
  ExpectErrors({"Load pending revenue events failed: "});
}

TEST_F(AnalyticsTest, ThePlayClockCountsMinutesAndOnlyForegroundSeconds) {
  Start(0);
  // A step of a quarter second is exact in binary, so the sums below can be compared for equality.
  Wait(30, 0.25f);
  engine->SetFocus(false);
  EXPECT_EQ(Store().GetString("QELSDK_ACTIVE_PLAY_SECONDS"), "30");
  MoveClock(2 * kDay);
  engine->SetFocus(true);
  Wait(570, 0.25f);
  // This is 30 and 570 seconds less one step; the two days without focus add nothing.
  EXPECT_EQ(QelSDKTime::Instance().ActivePlaySeconds(), 599.75);
  EXPECT_EQ(Store().GetString("QELSDK_FIRST_TIME_KEY"), "3/10/2025 12:00:00 AM");
  EXPECT_EQ(QelSDKTime::Instance().CountDayKey(), 2);
  EXPECT_EQ(Count("game", "minutes:1"), 1);
  EXPECT_EQ(Count("game", "minutes:2"), 0);
  EXPECT_EQ(Count("game", "minutes_thousand:10"), 1);
  EXPECT_EQ(Count("second_attribution", "minutes_10"), 1);
  EXPECT_EQ(Count("primary", "qel_time10_d3"), 1);
  EXPECT_EQ(Count("primary", "qel_time10_d2"), 0);
}

TEST_F(AnalyticsTest, DamagedClockValuesAreEstimated) {
  Store().SetInt("QELSDK_COUNT_MINUTE_KEY", 3);
  Store().SetString("QELSDK_FIRST_TIME_KEY", "3/1/2025 12:00:00 AM");
  Store().SetString("QELSDK_PRECISE_FIRST_OPEN_UTC_TICKS", "9000000000000000000");
  Store().SetString("QELSDK_ACTIVE_PLAY_SECONDS", "NaN");
  // The saved seconds are not a number, so the three saved minutes stand in: 3 times 60.
  EXPECT_EQ(QelSDKTime::Instance().ActivePlaySeconds(), 180);
  EXPECT_EQ(QelSDKTime::Instance().LivingDays(), 9);
  EXPECT_EQ(Store().GetString("QELSDK_PRECISE_FIRST_OPEN_UTC_TICKS"), "638764704000000000");
  // One message is for the ticks and one for the seconds.
  EXPECT_EQ(Logged("is unreadable"), 2);
  Store().SetString("QELSDK_FIRST_TIME_KEY", "soon");
  Restart();
  EXPECT_EQ(QelSDKTime::Instance().LivingDays(), 8);
  EXPECT_EQ(Logged("QELSDK_FIRST_TIME_KEY is unreadable"), 1);
}

TEST_F(AnalyticsTest, AnInfiniteSavedTotalReadsAsItsDefault) {
  Store().SetFloat("QEL_LTV_TOTAL_AD_REVENUE", std::numeric_limits<float>::infinity());
  // The restart makes the store read the saved value back, which is where infinity is turned down.
  Restart();
  EXPECT_EQ(Store().GetFloat("QEL_LTV_TOTAL_AD_REVENUE"), 0);
  EXPECT_GT(Logged("is not a finite number"), 0);
}

}  // namespace
}  // namespace pebblor
