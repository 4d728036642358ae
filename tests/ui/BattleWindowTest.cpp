/*
 * Plays the battle screen through scripted commands and checks what it sends and shows: pointer
 * messages, the windows behind its buttons, the wallet's text, the double income countdown and the
 * room left for the banner. The scripts wait after opening or closing a window, so that the next
 * step meets a settled screen.
 */
#include <map>

#include "framework/bus/Send.h"
#include "model/ads/QelAdMgr.h"
#include "model/boosts/DoubleRVMgr.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "play/GameTest.h"

namespace pebblor {
namespace {

using BattleWindowTest = GameTest;

TEST_F(BattleWindowTest, ThePointerReachesTheCameraOnlyWhileNoOtherWindowIsOpen) {
  StartPastTutorial();
  std::string heard;
  Listeners listeners;
  listeners.Add(SendType::CtrlDown, [&] { heard += 'v'; });
  // A drag sends many messages, so a run of them is kept as a single dash. Press, drag and release
  // read "v-^".
  listeners.Add(SendType::CtrlDrag, [&] { heard += heard.ends_with('-') ? "" : "-"; });
  listeners.Add(SendType::CtrlUp, [&] { heard += '^'; });

  Run("drag 300 700 400 800\n tap Btn_settings\n wait 0.4");
  // The release on the button opens the window before the HUD sees it.
  EXPECT_EQ(heard, "v-^v");
  Run("drag 300 700 400 800");
  EXPECT_EQ(heard, "v-^v");

  // A press that outlasts the window must not go on with the older one, which would make the camera leap.
  Input::FeedTouchDown(0, {100, 400});
  Run("wait 0.1\n close SettingWindow\n wait 0.4");
  EXPECT_EQ(heard, "v-^v");
}

TEST_F(BattleWindowTest, EachButtonOpensItsWindow) {
  StartPastTutorial();
  for (const auto& [button, window] : {std::pair{"Btn_settings", "SettingWindow"},
                                       {"Btn_map", "WorldWindow"},
                                       {"Btn_study", "ResearchWindow"},
                                       {"Achievement", "MissionWindow"},
                                       {"BtnShop/Shop", "ShopWindow"},
                                       {"btnDoubleRV", "DoubleRVWindow"}}) {
    Run(Format("tap {0}\n wait 0.4", button));
    EXPECT_EQ(Run("windows"), Format("BattleWindow {0}", window));
    Run(Format("close {0}\n wait 0.4", window));
  }
}

TEST_F(BattleWindowTest, TheWalletMovesToTheNextUnitWhenItsAmountRoundsUp) {
  // The amount is rounded to two decimals before the unit is settled: 999.994 stays "999.99K", but
  // 999.999 rounds to 1000 and must read "1M", not "1000K".
  for (const auto& [gold, shown] : {std::pair{"999994", "999.99K"}, {"999999", "1M"}, {"999999999", "1B"}}) {
    StartPastTutorial({Format("1_Gold \"{0}\"", gold), "CurWorldID 1"});
    EXPECT_EQ(Run("text Money/Text"), shown);
  }
}

TEST_F(BattleWindowTest, DoubleIncomeCountsDownOnItsButton) {
  StartPastTutorial();
  EXPECT_FALSE(IsShown("TimeSlider"));
  DoubleRVMgr::Instance().AddTime();
  Run("wait 10.1");
  // The boost lasts five minutes, so 300 - 10.1 = 289.9 seconds are left, shown as 04:50, with one
  // second of lag allowed. The 295 seconds away then take it past its end.
  EXPECT_THAT(Run("text TimeSlider/Text"), testing::AnyOf("04:50", "04:51"));
  Run("away 295\n wait 1");
  EXPECT_FALSE(IsShown("TimeSlider"));
}

TEST_F(BattleWindowTest, TheBannerLiftsWhatStandsOnTheBottomEdgeForAsLongAsItShows) {
  StartPastTutorial({"MgrTutorialID 3"});
  QelAdMgr& adverts = QelAdMgr::Instance();
  ASSERT_TRUE(WaitUntil([&] { return adverts.GetBannerHeight() > 0; }, 20));
  Run("tap BtnManagers\n wait 0.4\n tap cell/Manager01\n open ResearchWindow\n open SandUpgradeWindow");
  const auto height = [](const char* path) { return NodePath::Get(path).Get<RectTransform>("").AnchoredPosition().y; };
  std::map<const char*, float> withoutBanner;
  for (const char* path : {"Root/Bottom", "Getmanager", "Win_ResearchWindow/Root", "Win_SandUpgradeWindow/Root"}) {
    // Read while the banner still shows, so the expected height is the lifted one less the
    // banner's. The map compares pointers, not text, which serves here because the second loop
    // only walks through it.
    withoutBanner[path] = height(path) - adverts.GetBannerHeight();
  }

  adverts.RemoveAds(RemoveADType::Plus);
  for (const auto& [path, expected] : withoutBanner) EXPECT_FLOAT_EQ(height(path), expected) << path;
}

}  // namespace
}  // namespace pebblor
