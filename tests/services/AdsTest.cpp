/*
 * Runs the advert manager against a local mediation and steps time to see when cards open, who
 * gets a reward and what is reported. AskForReward and TryInterstitial are the usual ways in, and
 * FlakyAds replaces the mediation where loads or shows have to fail. Several tests feed the
 * behaviour score, whose profile is kept in the store and affects the wait between interstitials.
 */
#include <cmath>
#include <set>

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/outside/local/HouseAds.h"
#include "platform/ui/Button.h"
#include "services/ServicesTest.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsHandler.h"
#include "services/behavior/AdBehaviorScoreService.h"

namespace pebblor {
namespace {

using testing::FloatNear;
using testing::Pointwise;

constexpr auto kRewarded = AdFormat::Rewarded;
constexpr auto kInterstitial = AdFormat::Interstitial;

struct FlakyAds : HouseAds {
  void Load(AdFormat format, const std::string& unit) override {
    if (!unfilled.contains(format)) return HouseAds::Load(format, unit);
    failedLoads.push_back(static_cast<float>(Time::Now()));
    // The failure is reported from inside Load, before the caller gets control back.
    loadFailed({format, unit, 7});
  }
  void Show(AdFormat format) override {
    // Recorded before the throw, so a show that breaks is listed as an attempt too.
    shown.push_back(format);
    if (broken.contains(format)) throw std::runtime_error("broken");
    HouseAds::Show(format);
  }

  std::set<AdFormat> unfilled;
  std::set<AdFormat> broken;
  std::vector<AdFormat> shown;
  std::vector<float> failedLoads;
};

class AdsTest : public ServicesTest {
 protected:
  void AskForReward() {
    AdManager::Instance().ShowRewardAD(
        "Chest", [this] { ++rewards; }, [this] { ++failures; });
  }
  static bool TryInterstitial() {
    // Rewarded adverts open the same card, so none may be showing when this is called, or the
    // result would be true without an interstitial.
    AdManager::Instance().ShowInterstitialAD();
    return Showing("HouseAdCard");
  }
  static const AdBehaviorProfileData& Profile() { return AdBehaviorScoreService::Instance().Profile(); }
  // The shipped settings lower them to the interval of the game's own offers.
  void UseBuiltInCooldownCaps() {
    const SDKBundleSettings builtIn;
    settings.adBehaviorMaxCdMultiplier = builtIn.adBehaviorMaxCdMultiplier;
    settings.adBehaviorFinalMaxCdMultiplier = builtIn.adBehaviorFinalMaxCdMultiplier;
  }

  int rewards = 0;
  int failures = 0;
};

TEST_F(AdsTest, AWatchedCardGrantsOnceAndIsReportedEverywhere) {
  AskForReward();
  EXPECT_EQ(failures, 1);
  Start();
  AskForReward();
  Wait(4.8f);
  // This request comes while the 5-second card is still up. It fails by itself and leaves the
  // first one running to its reward.
  AskForReward();
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(rewards, 0);
  Wait(10);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(Showing("HouseAdCard"));
  EXPECT_TRUE(AdManager::Instance().IsRewardADReady());
  EXPECT_EQ(Store().GetInt("PLAYER_AD_COUNT"), 1);

  const std::pair<const char*, const char*> reports[] = {
      {"game", "ad_aa_Total_Event:ad_aa_Reward_Showed:ad_Chest_Reward_Showed"},
      {"game", "ad_aa_Total_Event:ad_Total_Reward_Showed"},
      {"game", "ad_show"},
      {"game", "ad_play_duration:Rewarded:House:5"},
      {"primary", "ad_Total_Reward_Showed"},
      {"primary", "ad_impression"},
      {"primary", "ad_Reward_Count_1"},
      {"social", "AdImpression"},
      {"attribution", "ad_Total_Reward_Showed"},
      {"attribution", "ad_revenue"},
      {"second_attribution", "ad_Reward_Count_1"},
      {"second_attribution", "ad_revenue"},
      {"mediation", "ad_view"},
  };
  for (const auto& [service, name] : reports) EXPECT_EQ(Count(service, name), 1) << service << " " << name;
}

TEST_F(AdsTest, TheCardTakesEveryTapAndClosingItEarlyGrantsNothing) {
  int gameTaps = 0;
  Node* game = Build(R"(return { "Game", Rect = {}, Canvas = { order = 30 }, Button = {} })");
  game->GetComponent<Button>()->onClick.AddListener([&] { ++gameTaps; });
  Start();
  AskForReward();
  for (const Vec2 point : {Vec2(2, 2), Vec2(375, 667), Vec2(375, 600), Vec2(2, 1330)}) TapAt(point);
  Tap("HouseAdCard/Btn_close");
  Wait(10);
  // An early close runs neither callback. None of these counters can go below zero, so a sum of
  // zero means each is zero.
  EXPECT_EQ(rewards + failures + gameTaps, 0);
  EXPECT_EQ(Count("mediation", "ad_clicked"), 1);
  // With the card gone the same point reaches the button, so the zero above was not due to a dead
  // button.
  TapAt({375, 667});
  EXPECT_EQ(gameTaps, 1);
}

TEST_F(AdsTest, InterstitialsWaitForTheOpeningAndThenForTheInterval) {
  // Without this the behaviour score could change the intervals measured below.
  settings.enableAndroidAdBehaviorScoreTiering = false;
  settings.OpenInterstitialIntervalTime = 90;
  Start(59.5f);
  EXPECT_FALSE(TryInterstitial());
  Wait(1);
  ASSERT_TRUE(TryInterstitial());
  Wait(1.9f);
  EXPECT_FALSE(Showing("HouseAdCard/Btn_close"));
  Wait(0.2f);
  Tap("HouseAdCard/Btn_close");
  Wait(59);
  // The interval runs from the close: 61.1 seconds have passed since the card was shown, but 59
  // since it was closed, which is too early.
  EXPECT_FALSE(TryInterstitial());
  Wait(1.5f);
  EXPECT_TRUE(TryInterstitial());
  EXPECT_EQ(Store().GetInt("PLAYER_INTERSTITIAL_AD_COUNT"), 2);

  Restart();
  // The first launch allowed an interstitial after about 60 seconds; this one must still refuse at
  // 89.
  Start(89);
  EXPECT_FALSE(TryInterstitial());
}

TEST_F(AdsTest, AnInterstitialStandsInWhereThatPaysOrHelps) {
  // The better paying format goes first, with the change between 0.012 and 0.013, and the other
  // steps in when it breaks. An interstitial also replaces a rewarded advert that did not load,
  // and still grants the reward.
  const struct {
    double interstitialRevenue;
    std::set<AdFormat> unfilled, broken;
    std::vector<AdFormat> shown;
    int rewards;
  } cases[] = {
      {0.012, {}, {}, {kRewarded}, 1},
      {0.013, {}, {}, {kInterstitial}, 1},
      {0.001, {kRewarded}, {}, {kInterstitial}, 1},
      {0.001, {}, {kRewarded}, {kRewarded, kInterstitial}, 1},
      {0.013, {}, {kInterstitial}, {kInterstitial, kRewarded}, 1},
      {0.001, {}, {kRewarded, kInterstitial}, {kRewarded, kInterstitial}, 0},
  };
  for (const auto& c : cases) {
    Restart();
    rewards = failures = 0;
    auto& ads = Use<AdMediation, FlakyAds>();
    ads.unfilled = c.unfilled;
    ads.broken = c.broken;
    Start();
    // Announces the loaded interstitial again, now with the revenue of this case.
    ads.loaded({.format = kInterstitial, .revenue = c.interstitialRevenue});
    AskForReward();
    Wait(9);
    EXPECT_EQ(ads.shown, c.shown);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(failures, 1 - c.rewards);
    EXPECT_FALSE(AdManager::Instance().IsPlayingAD());
    EXPECT_EQ(TakeErrors().size(), c.broken.size());
  }
  // Replacements count when they really open: rows three and four for NotReady, row two for
  // HighEcpm. The interstitials that broke in rows five and six are left out.
  EXPECT_EQ(Count("game", "ad_aa_Total_Event:ad_Total_Replace_Rewarded_Showed:NotReady"), 2);
  EXPECT_EQ(Count("game", "ad_aa_Total_Event:ad_Total_Replace_Rewarded_Showed:HighEcpm"), 1);
}

TEST_F(AdsTest, FailedLoadsBackOffUpToAMinute) {
  auto& ads = Use<AdMediation, FlakyAds>();
  ads.unfilled = {kInterstitial};
  Start(200);
  // The pause doubles from 2 seconds and stops growing at 64: 2, 4, 8, 16, 32, 64, 64. The next
  // attempt would fall at 254, after the 200 seconds.
  EXPECT_THAT(ads.failedLoads, Pointwise(FloatNear(0.3f), {0, 2, 6, 14, 30, 62, 126, 190}));
}

TEST_F(AdsTest, ABannerStartedTwiceIsReportedOnce) {
  settings.enableBanner = true;
  engine->SetScreenSize({540, 1200});
  // The banner is asked for before Start, so the settings are registered by hand first.
  Registry::Put(std::make_unique<SDKBundleSettings>(settings));
  AdManager::Instance().ShowBannerAD();
  AdsHandler::Instance().InitializeBannerAds();
  Start(2);
  EXPECT_TRUE(Showing("HouseBanner"));
  EXPECT_EQ(Count("game", "ad_show"), 1);
  EXPECT_NEAR(AdManager::Instance().GetBannerHeigh(), 110, 0.01);
  AdManager::Instance().HideBannerAD();
  Wait(70);
  EXPECT_FALSE(Showing("HouseBanner"));
  EXPECT_EQ(Count("game", "ad_show"), 1);
}

TEST_F(AdsTest, TheBannerIsMeasuredByTheCanvasRuleAndKeepsItsLastGoodHeight) {
  struct Measured : HouseAds {
    float BannerHeight() const override { return NAN; }
    float AdaptiveBannerHeight(float) const override { return height; }
    float height = 50;
  };
  auto& ads = Use<AdMediation, Measured>();
  settings.canvasMatchWidthOrHeight = 7;
  settings.canvasDesignHeight = -1;
  Start();
  engine->SetScreenSize({750, 2668});
  EXPECT_NEAR(AdManager::Instance().GetBannerHeigh(), 60, 0.01);
  ads.height = -1;
  // A negative height is not a usable measurement, so the previous 60 stays.
  EXPECT_NEAR(AdManager::Instance().GetBannerHeigh(), 60, 0.01);
}

TEST_F(AdsTest, TheCooldownFollowsScoreCompletionAndInterstitialsShown) {
  UseBuiltInCooldownCaps();
  Start();
  auto& scorer = AdBehaviorScoreService::Instance();
  const auto cooldown = [] { return AdManager::Instance().GetCurrentInterstitialInterval(); };
  for (int i = 0; i < 5; ++i) scorer.AddLivingDaysAdRecord(LivingDaysAdActionType::ClickRewardAdBtn);
  scorer.AddLivingDaysAdRecord(LivingDaysAdActionType::AdLeaveGame);
  EXPECT_EQ(cooldown(), 180);
  scorer.RecordAdPlay();
  // A play without completion lengthens the wait by a fifth, from 180 to 216.
  EXPECT_EQ(cooldown(), 216);
  scorer.RecordAdCompleted();
  scorer.AddLivingDaysAdRecord(LivingDaysAdActionType::GainRewardAd);
  EXPECT_EQ(Profile().livingDaysAdActionScore, 5 * 6 + 13);
  // Every five interstitials in the session shorten the wait by a step, from 120 to 90 to 60,
  // where it stays.
  for (const float expected : {120, 90, 60, 60}) {
    EXPECT_EQ(cooldown(), expected);
    for (int i = 0; i < 5; ++i) scorer.CountSessionInterstitial();
  }
  Restart();
  Start();
  // The restart clears the session count but keeps the score, so the wait is 120 again, not 60 or
  // 180.
  EXPECT_EQ(cooldown(), 120);
}

TEST_F(AdsTest, LeavingThroughAClickIsSettledAtTheReturnOrTheNextStart) {
  // A quit is recorded when the player leaves 1 second after the click, does not return, and
  // starts again 300 seconds later. Leaving after 2 seconds or starting again after 660 is not a
  // quit. A return settles the 1-second case as locked and the 2-second case as not.
  const struct {
    float leavesAfter;
    bool returns;
    double restartsAfter;
    bool quitRecorded, locked;
  } cases[] = {
      {1, false, 300, true, true}, {1, false, 660, false, false}, {2, false, 300, false, true},
      {1, true, 0, false, true},   {2, true, 0, false, false},
  };
  for (const auto& c : cases) {
    Restart();
    Start();
    AskForReward();
    Tap("HouseAdCard/Picture");
    Wait(c.leavesAfter);
    engine->SetFocus(false);
    MoveClock(c.restartsAfter);
    // With returns false the focus stays away, so the restart below stands for a game closed in
    // the background.
    engine->SetFocus(c.returns);
    Restart();
    Start();
    ASSERT_FALSE(Profile().adCompletedSamples.empty());
    EXPECT_FALSE(Profile().pendingAdClickJump);
    EXPECT_EQ(Profile().livingDaysAdRecords.back().actionType == LivingDaysAdActionType::AdQuitGame, c.quitRecorded);
    EXPECT_EQ(Profile().adCompletedSamples.back().lockedIncomplete, c.locked);
  }
}

TEST_F(AdsTest, ADamagedProfileIsReplaced) {
  UseBuiltInCooldownCaps();
  for (const char* text : {"{", "[1]", R"({"adCompletedSamples": 3})"}) {
    Restart();
    // Written between Restart and Start, so that this launch reads the damaged text.
    Store().SetString("SDKBundle_AD_BEHAVIOR_PROFILE", text);
    Start();
    ExpectErrors({"反序列化行为档案失败: "});
    EXPECT_EQ(AdManager::Instance().GetCurrentInterstitialInterval(), 180);
  }
}

}  // namespace
}  // namespace pebblor
