#pragma once

#include <initializer_list>
#include <string>

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/NodePath.h"
#include "framework/windows/WindowMgr.h"
#include "platform/base/Format.h"
#include "platform/core/Node.h"
#include "support/EngineTest.h"

namespace pebblor {

// A test of the whole game, played by the driver's commands from an empty save folder. A command that fails ends the
// test, and any logged error that the test has not taken fails it.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(EngineOptions options = TestOptions()) : driver(SavingIn(std::move(options), temp)) {}
  ~GameTest() override { EXPECT_THAT(driver.Game().TakeErrors(), testing::IsEmpty()) << "errors were logged"; }

  // Commands, one a line. Returns the last one's answer.
  std::string Run(std::string_view script) {
    std::string answer;
    for (const std::string_view line : Split(script, '\n')) {
      if (!Trim(line).empty()) answer = driver.Execute(line).value_or("");
    }
    return answer;
  }

  // Starts afresh in play with only the HUD open. Each of `saved` is "KEY VALUE", as the command `set` takes it.
  void StartPastTutorial(std::initializer_list<std::string_view> saved = {}) {
    Run("set TutorialID 2");
    for (const std::string_view entry : saved) Run(Format("set {0}", entry));
    Run("restart");
    if (IsOpen("SignWindow")) Run("close SignWindow");
    Run("wait 0.5");
  }

  // Taps until the chest window has closed, past the cards that it shows for the first time.
  void TapThroughChest() {
    for (int tap = 0; tap < 8 && IsOpen("ChestWindow"); ++tap) {
      Run(IsOpen("ManagerShowWindow") ? "tap Btn_great\n wait 0.5" : "tap Win_ChestWindow/btnClose\n wait 3");
    }
    EXPECT_FALSE(IsOpen("ChestWindow"));
  }

  bool WaitUntil(const std::function<bool()>& condition, double seconds) {
    return driver.Game().WaitUntil(condition, seconds);
  }
  static bool IsOpen(std::string_view window) { return WindowMgr::Instance().IsOpen(window); }
  static bool IsShown(std::string_view path) { return !NodePath::FindAll(path).empty(); }

  TempDir temp;
  Driver driver;

 private:
  static EngineOptions SavingIn(EngineOptions options, const TempDir& folder) {
    options.saveDir = folder.Path();
    return options;
  }
};

}  // namespace pebblor
