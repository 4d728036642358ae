/*
 * Checks rewarded adverts, the timer for interstitials, the banner and the scheduled reminders.
 * The tests put a substitute service into the Registry where they need one, start services and
 * model, and let simulated time pass. What the game does is then read from the recorded calls, the
 * messages heard and the saved values.
 */
#include "model/ModelTest.h"
#include "model/ads/QelAdMgr.h"
#include "model/reminders/NoticeMgr.h"
#include "platform/outside/NotificationService.h"
#include "platform/outside/local/HouseAds.h"
#include "services/Services.h"
#include "services/ads/AdsHandler.h"

namespace pebblor {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

using AdvertsTest = ModelTest;

// Keeps the long waits cheap: two minutes take 480 frames.
constexpr float kLongFrame = 0.25f;

// Loads adverts, and leaves it to the test to say how one ends.
struct UnseenAds : HouseAds {
  void Show(AdFormat) override {}
};

TEST_F(AdvertsTest, AWatchedAdvertGrantsOnceAndRestartsTheInterstitialTimer) {
  // Registered before StartServices, so that the services start with this one in place.
  Registry::Put<AdMediation>(std::make_unique<UnseenAds>());
  StartServices();
  Start();
  Wait(60, kLongFrame);
  int granted = 0;
  QelAdMgr::Instance().ShowRewardAD("DoubleRV", [&] { ++granted; });
  EXPECT_EQ(granted, 0);
  // Stands for the advert's end, which Show leaves out; until then nothing may be granted.
  AdsHandler::Instance().OnRVRewardUserEvent();
  // 175 seconds have passed since the start but 115 since the reward. Without the restart the
  // interstitial would already have come; another 15 seconds bring it.
  Wait(115, kLongFrame);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(SavedText("Reward_Plus_DoubleRV"), "1");
  EXPECT_THAT(TakeCalls(), Not(Contains("OpenInterADWindow")));
  Wait(15, kLongFrame);
  EXPECT_THAT(TakeCalls(), Contains("OpenInterADWindow").Times(1));
}

TEST_F(AdvertsTest, TheCountdownWaitsForAnInterstitialToLoad) {
  Start();
  Hear({SendType::InterADTimeCount});
  // Longer than the interval, but no advert can load without the services, so not even the
  // countdown is announced.
  Wait(150, kLongFrame);
  EXPECT_THAT(heard, IsEmpty());
  StartServices();
  Wait(20, kLongFrame);
  EXPECT_THAT(heard, Not(IsEmpty()));
  EXPECT_THAT(calls, Contains("OpenInterADWindow").Times(1));
}

TEST_F(AdvertsTest, RemovingAdvertsHidesTheBannerAndStopsTheTimer) {
  StartServices();
  Start();
  Wait(20, kLongFrame);
  EXPECT_GT(QelAdMgr::Instance().GetBannerHeight(), 0);
  QelAdMgr::Instance().RemoveAds(RemoveADType::Plus);
  Wait(130, kLongFrame);
  EXPECT_EQ(QelAdMgr::Instance().GetBannerHeight(), 0);
  EXPECT_THAT(calls, Not(Contains("OpenInterADWindow")));
}

// Holds what is currently scheduled: cancelling empties the list, so reminders that are scheduled
// anew do not pile up.
struct NoticeBoard : NotificationService {
  void Initialize(const Channel&) override {}
  void Schedule(const Notification& notification) override { scheduled.push_back(notification); }
  void DismissAllShown() override {}
  void CancelAllScheduled() override { scheduled.clear(); }

  std::vector<Notification> scheduled;
};

TEST_F(AdvertsTest, RemindersAreScheduledForTheNextFiveDays) {
  const auto& board = static_cast<NoticeBoard&>(Registry::Put<NotificationService>(std::make_unique<NoticeBoard>()));
  StartServices();
  Start();
  NoticeMgr::Instance().StartBattle();
  Wait(3);
  ASSERT_EQ(board.scheduled.size(), 5u);
  EXPECT_EQ(board.scheduled.front().id, 130002);
  EXPECT_EQ(board.scheduled.back().id, 130006);
  // Five days are 120 hours. Rounding to whole hours absorbs the seconds that pass between
  // scheduling and this check.
  EXPECT_EQ(std::chrono::round<std::chrono::hours>(board.scheduled.back().deliveryTime - Clock::LocalNow()).count(),
            120);
}

}  // namespace
}  // namespace pebblor
