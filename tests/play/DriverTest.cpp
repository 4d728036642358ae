#include "drive/DriveError.h"
#include "play/GameTest.h"

namespace pebblor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using DriverTest = GameTest;

TEST_F(DriverTest, ACommandThatCannotBeCarriedOutSaysWhy) {
  StartPastTutorial();
  Run("open SettingWindow \n wait 1 \n tap Language/Button \n wait 1");
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "no command"},
      {"wait", "missing"},
      {"wait soon", "not a number"},
      {"wait 1 2", "usage"},
      {"tap No such/node", "no active node"},
      {"tap Win_SettingWindow/Root/bg/sound", "Win_SettingWindow/Root/bg/sound"},
      {"text Win_LanguageWindow", "not a label"},
      {"away 1e14", "the clock cannot move by"},
      {"away -1e10", "the years 1970 to 9999"},
      {"restart 1e300", "the clock cannot move by"},
      {"kill 9e15", "the clock cannot move by"},
  };
  for (const auto& [command, reason] : cases) {
    EXPECT_THAT([&] { Run(command); }, ThrowsMessage<DriveError>(HasSubstr(reason))) << command;
  }
}

TEST_F(DriverTest, WhatIsTappedLastsOverARestart) {
  StartPastTutorial();
  Run("open SettingWindow \n wait 1 \n tap Language/Button \n wait 1");
  EXPECT_EQ(Run("text Layout/*#4/Text"), "Deutsch");
  Run("tap Layout/*#4 \n restart");
  EXPECT_EQ(Run("saved CurLanguage"), "15");
  EXPECT_EQ(Run("saved NoSuchKey"), "");
}

}  // namespace
}  // namespace pebblor
