/*
 * Checks the driver from two sides: commands run inside a game by the fixture, and the driver's
 * program started as a process of its own. The first kind must fail with a reason that a person
 * can act on, or leave a lasting result. The second is judged by its exit status and its output.
 */
#include <cstdio>
#include <utility>

#include <sys/wait.h>

#include "drive/DriveError.h"
#include "play/GameTest.h"

namespace pebblor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using DriverTest = GameTest;

// Runs the driver's program with no commands, and returns its exit status and all that it printed.
std::pair<int, std::string> RunDriver(std::string_view arguments) {
  // Empty input ends the program's commands at once, and 2>&1 puts error messages in the same pipe
  // as the rest. The arguments reach the shell unquoted.
  const std::string command = Format("{0} {1} </dev/null 2>&1", PEBBLOR_DRIVE, arguments);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "cannot run " + command};
  std::string output;
  char buffer[256];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
  const int status = pclose(pipe);
  // A program ended by a signal has no exit status; -1 keeps it from passing for a success.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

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
  // All cases run in one game, so a refused command must leave the windows and the clock as they
  // were for the next.
  for (const auto& [command, reason] : cases) {
    EXPECT_THAT([&] { Run(command); }, ThrowsMessage<DriveError>(HasSubstr(reason))) << command;
  }
}

// The last second of 31 December 9999 is 253402300799 in Unix seconds.
TEST(DriverProgramTest, TheClockStartsOnlyWithinTheYears1970To9999) {
  // Each end of the range is tried on both sides: the first and last seconds allowed, and their
  // neighbours outside.
  const std::pair<const char*, bool> cases[] = {
      {"-1", false}, {"0", true}, {"253402300799", true}, {"253402300800", false}};
  for (const auto& [now, starts] : cases) {
    const auto [status, output] = RunDriver(Format("--quiet --now {0}", now));
    EXPECT_EQ(status == 0, starts) << now << ": " << output;
    // A refusal must name the option at fault, so that a crash does not count as one.
    if (!starts) {
      EXPECT_THAT(output, HasSubstr("--now")) << now;
    }
  }
}

TEST_F(DriverTest, WhatIsTappedLastsOverARestart) {
  StartPastTutorial();
  Run("open SettingWindow \n wait 1 \n tap Language/Button \n wait 1");
  // Ties the row to its language first, so that a reordered list fails here and not at the saved
  // number.
  EXPECT_EQ(Run("text Layout/*#4/Text"), "Deutsch");
  Run("tap Layout/*#4 \n restart");
  EXPECT_EQ(Run("saved CurLanguage"), "15");
  // A key that was never saved gives an empty answer, not an error.
  EXPECT_EQ(Run("saved NoSuchKey"), "");
}

}  // namespace
}  // namespace pebblor
