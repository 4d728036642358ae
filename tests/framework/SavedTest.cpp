/*
 * Tests that values assigned through Saved return unchanged after a restart, that unusable text
 * gives the fallback, and how LocalSave reads flags.
 */
#include "framework/FrameworkTest.h"
#include "framework/Saved.h"

namespace pebblor {

namespace {

using SavedTest = FrameworkTest;

TEST_F(SavedTest, AssignmentsSurviveARestartExactly) {
  constexpr double kGold = 1.2345678901234567e300;
  // This is 2^53 + 1, the first positive whole number that a double can't hold, so a detour
  // through double would show.
  constexpr std::int64_t kStamp = 9'007'199'254'740'993;
  UseSaveFolder();
  Saved<double>{"Gold"} = kGold;
  Saved<std::int64_t>{"Stamp"} = kStamp;
  // Nothing is saved yet, so the fallback of 4 is raised to 5.
  Saved<int>{"Level", 4} += 1;
  Saved<int>{"Untouched", 4}.SetUnsaved(9);

  Restart();
  EXPECT_EQ(Saved<double>("Gold").Get(), kGold);
  EXPECT_EQ(Saved<std::int64_t>("Stamp").Get(), kStamp);
  EXPECT_EQ(Saved<int>("Level").Get(), 5);
  EXPECT_FALSE(LocalSave::HasKey("Untouched"));
}

TEST_F(SavedTest, DamagedTextReadsAsTheFallbackWithAWarning) {
  for (const char* text : {"lots", "NaN", "Infinity", "1e999"}) {
    LocalSave::SetString("Gold", text);
    log.clear();
    EXPECT_EQ(Saved<double>("Gold", 50).Get(), 50) << text;
    EXPECT_THAT(log, ElementsAre(HasSubstr("Gold")));
  }
}

TEST_F(SavedTest, OnlyOneIsTrue) {
  EXPECT_TRUE(LocalSave::GetBool("Flag", true));
  // The key now exists, so the fallback no longer counts, and 2 reads as false.
  LocalSave::SetInt("Flag", 2);
  EXPECT_FALSE(LocalSave::GetBool("Flag", true));
}

}  // namespace

}  // namespace pebblor
