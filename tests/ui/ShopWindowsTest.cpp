/*
 * Drives the shop and the chest window with the pointer commands of the test driver and checks
 * what the player ends up owning. Three tests share one known chest whose rewards are granted
 * before its window opens, so the window has only to present them, and each of the three ends by
 * checking that they were credited once. The other tests buy chests and a time warp with diamonds,
 * open a free chest, and count the pixels rasterised in each frame. Values changed with `set`
 * reach the game at its next restart, so they come before one.
 */
#include <algorithm>
#include <vector>

#include "model/chests/ChestMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "platform/render/Renderer.h"
#include "play/GameTest.h"
#include "ui/rewards/ChestWindow.h"
#include "ui/shop/ShopWindow.h"

namespace pebblor {
namespace {

constexpr int kFirstCard = 1001;
constexpr int kSecondCard = 1002;
// Far more than the site earns during a test.
constexpr double kGold = 1e9;

class ShopWindowsTest : public GameTest {
 protected:
  ShopWindowsTest() { StartPastTutorial({"MgrTutorialID 3"}); }

  static const ManagerCardInfo& Card(int id) { return *ManagerCardMgr::Instance().GetCardInfo(id); }
  static double Gold() { return CurrencyMgr::Instance().GetCoin(); }

  void OpenShop(ShopPageType page) {
    ShopWindow::OpenWindow(page);
    Run("wait 0.5");
  }
  // A new card's first piece unlocks it, and the next 4 and 6 buy levels 2 and 3.
  void OpenKnownChest() {
    std::vector<ChestRewardData> rewards{{ChestRewardType::Manager, kFirstCard, 12},
                                         {ChestRewardType::Manager, kSecondCard, 2},
                                         {ChestRewardType::Cash, 0, kGold}};
    // The rewards are credited here, and the window gets the list only to show it. If the window
    // credited them as well, the totals checked at the end would double. The grant also has to
    // come first because the next call moves the list away.
    ChestInfo::GrantRewards(rewards);
    ChestWindow::OpenWindow(ChestMgr::Instance().GetChestInfo(ChestRarity::Rare)->Ref(), std::move(rewards));
    Run("wait 0.5");
  }
  void TapChest() {
    // The 3 seconds let the reveal finish, since a tap during it is ignored and the count of taps
    // would be off.
    Run("tap Win_ChestWindow/btnClose\nwait 3");
    // A manager's reveal can open a page of its own over the chest, which must be dismissed before
    // the chest takes the next tap.
    if (IsOpen("ManagerShowWindow")) Run("tap Btn_great\nwait 0.5");
  }
  void ExpectKnownChestGrantedOnce() {
    // Of 12 pieces, 1 unlocks the card, 4 buy level 2 and 6 buy level 3, which leaves 12 - 1 - 4 -
    // 6 = 1. Of the second card's 2 pieces, one unlocks it and one is left.
    EXPECT_EQ(std::pair(Card(kFirstCard).Lv(), Card(kFirstCard).Piece()), std::pair(3, 1));
    EXPECT_EQ(std::pair(Card(kSecondCard).Lv(), Card(kSecondCard).Piece()), std::pair(1, 1));
    // The 1% leaves room for what the site earns meanwhile, while gold paid twice or not at all
    // would be off by 100%.
    EXPECT_NEAR(Gold(), kGold, kGold / 100);
  }
};

TEST_F(ShopWindowsTest, ThreeRewardsTakeFiveTapsAndTapsDuringARevealAreIgnored) {
  OpenKnownChest();
  // The second tap falls into the reveal that the first began, so two of the three rewards are
  // still to come, not one.
  Run("tap Win_ChestWindow/btnClose\ntap Win_ChestWindow/btnClose");
  EXPECT_EQ(Run("text imgIcon/tip/Text"), "2");
  // The card is shown as it was before the chest, and then filling up.
  EXPECT_EQ(Run("text Info/item/Lv/txtLv"), "Lv 0");
  EXPECT_EQ(Run("text Info/item/Slider/txtExp"), "0/1");
  Run("wait 3");
  EXPECT_EQ(Run("text Info/item/Lv/txtLv"), "Lv 3");
  EXPECT_EQ(Run("text Level/levelbg/txtLevel"), "Lv 3");
  Run("tap Btn_great\nwait 0.5");

  // The tap above was the first. Taps 2 and 3 reveal the other rewards, tap 4 brings up all three
  // together, and the fifth closes the window.
  for (int tap = 2; tap <= 4; ++tap) TapChest();
  EXPECT_EQ(NodePath::FindAll("Win_ChestWindow/panel/item").size(), 3);
  TapChest();
  EXPECT_FALSE(IsOpen("ChestWindow"));
  ExpectKnownChestGrantedOnce();
}

TEST_F(ShopWindowsTest, QuittingInTheMiddleOfARevealKeepsEachRewardOnce) {
  OpenKnownChest();
  TapChest();
  // The game quits while the second reward is being revealed. Starting twice also shows a reward
  // that would be paid again at each start.
  Run("tap Win_ChestWindow/btnClose\nrestart\nrestart");
  ExpectKnownChestGrantedOnce();
}

TEST_F(ShopWindowsTest, ASecondChestDoesNotCostTheFirstItsRewards) {
  OpenKnownChest();
  Run("tap Win_ChestWindow/btnClose");
  // This chest opens during the first one's reveal and has an empty list, so whatever is counted
  // at the end comes from the first chest.
  ChestWindow::OpenWindow(ChestMgr::Instance().GetChestInfo(ChestRarity::Free)->Ref(), {});
  Run("wait 1");
  TapChest();
  TapChest();
  EXPECT_FALSE(IsOpen("ChestWindow"));
  ExpectKnownChestGrantedOnce();
}

TEST_F(ShopWindowsTest, EachChestIsBoughtWithDiamondsAndThenOpened) {
  OpenShop(ShopPageType::Chest);
  for (const std::string_view kind : {"Rare", "Epic", "Legendary"}) {
    SCOPED_TRACE(kind);
    Run(Format("tap {0}/BG/btnBuy", kind));
    EXPECT_TRUE(IsOpen("MsgTipWindow"));
    EXPECT_FALSE(IsShown("BG/btnOpen"));

    // The price is read from the button, so exactly that much is added and the balance must return
    // to 0. The next kind of chest then starts without diamonds again, as its refusal needs.
    Run("diamonds " + Run(Format("text {0}/BG/btnBuy/layout/Text", kind)));
    // The wait lets the tip raised by the refused purchase go away before the button is tapped
    // again.
    Run(Format("wait 3\ntap {0}/BG/btnBuy\ntap {0}/BG/btnOpen\nwait 0.5", kind));
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
    EXPECT_TRUE(IsOpen("ChestWindow"));
    Run("close ChestWindow\nwait 0.5");
  }
}

TEST_F(ShopWindowsTest, TheDaysLastFreeChestCanBeOpenedAndTheLockEndsWithTheRefill) {
  Run("set FreeChestCount 1");
  StartPastTutorial();
  OpenShop(ShopPageType::Chest);
  Run("tap Free/BG/btnBuy");
  ASSERT_TRUE(WaitUntil([] { return IsShown("Free/BG/btnOpen"); }, 60));
  Run("wait 1\ntap Free/BG/btnOpen\nclose ChestWindow\nwait 1");

  // The two readings are compared as text, in which a countdown of fixed width sorts lower as time
  // runs out.
  const std::string time = Run("text TimeLock/txtTime");
  EXPECT_LT(Run("wait 2\ntext TimeLock/txtTime"), time);
  // 86400 seconds are a whole day, so the refill falls due whatever the time of day at which the
  // test runs.
  Run("away 86400\nwait 2");
  EXPECT_FALSE(IsShown("TimeLock"));
  EXPECT_EQ(Run("text Free/BG/btnBuy/layout/Text"), "Free[5/5]");
}

// A frame that rasterises large pictures stalls the game. Its share is a few milliseconds' work, and only its first
// picture may be larger on its own.
TEST_F(ShopWindowsTest, NoFrameRasterisesBeyondItsShareWhileChestsAndTheWindowsAroundThemOpenAndClose) {
  constexpr std::int64_t kShare = 512 * 512;
  // Text, which is never left to a later frame, and the stand-ins of what is, each a sixteenth of its picture.
  constexpr std::int64_t kTextAndStandIns = kShare / 8;
  // Half a second.
  constexpr int kFramesWatched = 30;
  // The 30 frames drawn by `bench` get the shop's own pictures done, so that the frames watched
  // afterwards are charged only for what the commands cause.
  Run("set 2_ChestCount 2\nrestart\nopen ShopWindow\nbench 30");
  const auto stall = [&](std::string_view command) {
    Run(command);
    for (int frame = 0; frame < kFramesWatched; ++frame) {
      driver.Game().Frame();
      const FrameStats stats = Renderer::Draw();
      Renderer::Finish();
      // With a small first picture the limit is 262,144 + 32,768 = 294,912 pixels. A first picture
      // of 1024 by 1024 raises it to 1,048,576 + 32,768 = 1,081,344.
      EXPECT_LE(stats.rasterisedPixels, std::max(kShare, stats.firstPicturePixels) + kTextAndStandIns)
          << frame << " frames after " << command;
    }
  };
  // Through every reward, and every new manager's page.
  const auto openChest = [&](std::string_view kind) {
    stall(Format("tap {0}/BG/btnOpen", kind));
    // The bound of 30 taps ends the loop even if the window never closes, and the check after it
    // then reports that.
    for (int tap = 0; tap < 30 && IsOpen("ChestWindow"); ++tap) {
      stall(IsOpen("ManagerShowWindow") ? "tap Btn_great" : "tap Win_ChestWindow/btnClose");
    }
    EXPECT_FALSE(IsOpen("ChestWindow"));
  };
  openChest("Rare");
  for (const char* window : {"MissionWindow", "WorldWindow"}) {
    stall(Format("open {0}", window));
    stall(Format("close {0}", window));
  }
  openChest("Rare");
}

TEST_F(ShopWindowsTest, TheShopScrollsToTheTimeWarpsAndOnePays) {
  OpenShop(ShopPageType::TimeWarp);
  // 159 is one diamond short of the price, so the tap must leave the balance alone. One more makes
  // 160, which the purchase takes down to 0.
  Run("diamonds 159\ntap item#3/BG/btnBuy");
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 159);

  const double before = Gold();
  Run("diamonds 1\ntap item#3/BG/btnBuy");
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
  EXPECT_GT(Gold(), before + 1000);
}

}  // namespace
}  // namespace pebblor
