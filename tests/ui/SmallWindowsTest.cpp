/*
 * Tests the settings, language, rating and toast windows in a running game, without the command
 * driver: windows are opened through their classes, and touches are fed in at the screen position
 * of a node. The fixture chooses the save folder before the first start, so that a restart within
 * a test reads back what was stored. The waits between steps matter, because windows take time to
 * open and close.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "framework/SettingsMgr.h"
#include "framework/windows/UIRootTwoD.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/MsgTipWindow.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/settings/RateWindow.h"
#include "ui/settings/SettingWindow.h"

namespace pebblor {

namespace {

class SmallWindowsTest : public EngineTest {
 protected:
  SmallWindowsTest() {
    UseSaveFolder();
    Play();
  }

  void Play() {
    StartGame();
    Wait(3.5f);
  }

  template <class Window>
  Node& Show() {
    Window::Open();
    Wait(0.4f);
    return Window::Instance().GetNode();
  }

  void Tap(const Node& node, float thenWait = 0.4f) {
    const Vec2 point = Canvas::InterfaceToScreen(node.Position());
    Input::FeedTouchDown(0, point);
    // Without a frame in between, the press and the release would reach the game together.
    Frames();
    Input::FeedTouchUp(0, point);
    Wait(thenWait);
  }
};

TEST_F(SmallWindowsTest, SettingsChangeByPointerAndSurviveARestart) {
  const Node* settings = &Show<SettingWindow>().Get("Root/bg");
  std::vector<float> clickVolumes;
  Audio& audio = Registry::Get<Audio>();
  const Connection heard =
      audio.onEffect.Connect([&](const AudioClip&) { clickVolumes.push_back(audio.EffectsVolume()); });
  for (int tap = 0; tap < 3; ++tap) Tap(settings->Get("sound"));
  // The new volume already applies when the click is played: from on, three taps give off, on,
  // off. The odd number leaves the sound off for the check after the restart.
  EXPECT_THAT(clickVolumes, testing::ElementsAre(0, 1, 0));

  Tap(settings->Get("virate"));
  Tap(settings->Get("Language/Button"));
  Tap(LanguageWindow::Instance().GetNode().Get("Root/BG/Bg/Layout/Button_de"));
  EXPECT_FALSE(LanguageWindow::Instance().HasOpen());
  EXPECT_EQ(settings->Get<Text>("Language/Button/Text").GetText(), "Deutsch");
  Tap(settings->Get("Btn_closed"));
  EXPECT_FALSE(SettingWindow::Instance().HasOpen());

  Restart();
  Play();
  // The earlier node belonged to the game that was shut down, so it has to be looked up again.
  settings = &Show<SettingWindow>().Get("Root/bg");
  EXPECT_FALSE(settings->Get("sound/sound_on").ActiveSelf());
  EXPECT_TRUE(settings->Get("virate/virate_off").ActiveSelf());
  EXPECT_EQ(SettingsMgr::CurLang(), Language::German);
  EXPECT_EQ(Registry::Get<Audio>().EffectsVolume(), 0);
}

TEST_F(SmallWindowsTest, EitherAnswerClosesTheRatingPrompt) {
  for (const char* answer : {"Root/bg/btnNo", "Root/bg/btnYes"}) {
    Tap(Show<RateWindow>().Get(answer));
    EXPECT_FALSE(RateWindow::Instance().HasOpen()) << answer;
  }
}

TEST_F(SmallWindowsTest, ASecondToastKeepsTheFirstOnesTimingAndATapEndsItEarly) {
  const MsgTipWindow& toast = MsgTipWindow::Instance();
  MsgTipWindow::ShowTip("Not much cash");
  Wait(1);
  MsgTipWindow::ShowTip("{0} more", 3);
  Wait(0.9f);
  EXPECT_EQ(toast.GetNode().Get<Text>("imgBG/txtTitle").GetText(), "3 more");
  EXPECT_TRUE(toast.HasOpen());
  // The first toast began at 0 s and the second text came at 1 s. It is still open at 1.9 s and
  // gone at 2.1 s, only 1.1 s after the second call.
  Wait(0.2f);
  EXPECT_FALSE(toast.HasOpen());

  MsgTipWindow::ShowTip("AD not ready");
  // This tap comes as the toast appears and does not close it. The next one, about 0.3 s later,
  // does, well before the toast would end by itself.
  Tap(toast.GetNode().Get("btnClose"), 0.3f);
  EXPECT_TRUE(toast.HasOpen());
  Tap(toast.GetNode().Get("btnClose"), 0.3f);
  EXPECT_FALSE(toast.HasOpen());

  MsgTipWindow::ShowTip("AD not ready");
  Wait(1);
  EXPECT_TRUE(toast.HasOpen());
}

}  // namespace

}  // namespace pebblor
