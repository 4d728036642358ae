/*
 * Checks how numbers, placeholders, durations and dates become text, and how strictly text is read
 * back. Formatting always gives some text, even for infinity or an unknown placeholder, while
 * parsing gives an empty result for input that does not fit entirely.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/base/Date.h"
#include "platform/base/Format.h"

namespace pebblor {
namespace {

TEST(Format, Numbers) {
  // A float is rounded by its short decimal form: 1.005f is slightly below 1.005 in binary, yet F2
  // gives 1.01. A negative number that rounds to zero loses its sign.
  const struct {
    FormatArg number;
    const char* pattern;
    const char* text;
  } cases[] = {
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {-0.4, "0", "0"},
      {0.5, "0", "1"},
      {7, "00", "07"},
      {100, "00", "100"},
      {0.05f, "#0.0", "0.1"},
      {0.004, "0.00", "0.00"},
      {0.5, "##.##", ".5"},
      {0, "##.##", ""},
      {999.995, "##.##", "1000"},
      {1.005f, "F2", "1.01"},
      {0.07f, "0.###%", "7%"},
      {0.0, "0.###%", "0%"},
      {0.123456, "0.###%", "12.346%"},
      {-3, "D2", "-03"},
      {0.1f, "", "0.1"},
      {120.0, "", "120"},
      {1.5e20, "", "1.5E+20"},
      {0.1 + 0.2, "R", "0.30000000000000004"},
      {HUGE_VAL, "0", "Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.number, c.pattern), c.text) << c.pattern;
}

TEST(Format, Placeholders) {
  // Inserted text is not searched for placeholders again, so the argument "{0}" survives.
  EXPECT_EQ(Format("{1} x{0:F1} {{{0}}}", 2, "{0}"), "{0} x2.0 {2}");
  EXPECT_EQ(Format("{1} {x} {-1} { {0} {", 5), "{1} {x} {-1} { 5 {");
}

TEST(Format, ParsesOnlyWholeFiniteNumbers) {
  EXPECT_EQ(ParseInt(" +12\r\n"), 12);
  EXPECT_EQ(ParseDouble("1.5E+20"), 1.5e20);
  // The last is one above the highest int; below, 1e39 exceeds the range of a float.
  for (const char* text : {"", " ", "1.5", "1 2", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"nan", "inf", "1e39", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Format, Durations) {
  // Seconds are cut, not rounded, or this would read 60:00. Below, 27 hours show as 03 because
  // whole days are dropped.
  EXPECT_EQ(FormatDuration(3599.9, R"(mm\:ss)"), "59:59");
  EXPECT_EQ(FormatDuration(27 * 3600 + 309, R"(hh\:mm\:ss)"), "03:05:09");
  EXPECT_EQ(FormatDuration(-5, R"(mm\:ss)"), "00:00");
}

TEST(Format, Dates) {
  constexpr auto kPattern = "yyyy-MM-dd HH:mm:ss";
  const auto leapDay = ParseDate("2024-02-29 23:05:09", kPattern);
  // The text is read as UTC, whatever the time zone of the machine.
  ASSERT_EQ(leapDay, DateTime(std::chrono::seconds(1709247909)));
  EXPECT_EQ(FormatDate(*leapDay, "M/d/yyyy HH:mm:ss"), "2/29/2024 23:05:09");
  EXPECT_EQ(ParseDate("2/29/2024", "M/d/yyyy"), DateOf(*leapDay));
  for (const char* text :
       {"", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "2024-1-01 00:00:00", "2024-01-01 00:00:001"}) {
    EXPECT_FALSE(ParseDate(text, kPattern)) << text;
  }
}

}  // namespace
}  // namespace pebblor
