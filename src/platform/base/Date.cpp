/*
 * Prints and reads dates and durations by a pattern of letters. TakeToken cuts the pattern into
 * fields and plain characters for both directions; Print writes the fields out, while ParseDate
 * fills them from text and Compose checks them and builds the time. The steps share the Fields
 * array, indexed by Field.
 */
#include "platform/base/Date.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/Format.h"

namespace pebblor {
namespace {

namespace chrono = std::chrono;

// The order matches the letters below: a letter's position in either string is cast to its Field.
enum Field { kYear, kMonth, kDay, kHour, kMinute, kSecond, kMillisecond, kFieldCount };
using Fields = std::array<int, kFieldCount>;

// The pattern letter of each field.
constexpr std::string_view kDateLetters = "yMdHmsf";
constexpr std::string_view kDurationLetters = "yMdhmsf";

// A run of one field's letter, or one plain character.
struct Token {
  std::optional<Field> field;
  std::size_t width = 1;
  char character = 0;
};

Token TakeToken(std::string_view& pattern, std::string_view letters) {
  // A backslash makes the next character plain, so \M is the letter M and not the month. The
  // pattern must not be empty.
  const bool escaped = pattern.size() > 1 && pattern[0] == '\\';
  if (escaped) pattern.remove_prefix(1);
  Token token{.character = pattern[0]};
  if (const auto index = letters.find(token.character); !escaped && index != letters.npos) {
    token.field = static_cast<Field>(index);
    token.width = std::min(pattern.find_first_not_of(token.character), pattern.size());
  }
  pattern.remove_prefix(token.width);
  return token;
}

std::string Print(const Fields& fields, std::string_view pattern, std::string_view letters) {
  std::string text;
  while (!pattern.empty()) {
    const Token token = TakeToken(pattern, letters);
    // The width is a minimum: 7 under MM prints as 07, but 2024 under yy prints in full.
    text += token.field ? fmt::format("{:0{}}", fields[*token.field], token.width) : std::string(1, token.character);
  }
  return text;
}

Fields TimeOfDay(chrono::milliseconds sinceMidnight) {
  const chrono::hh_mm_ss time(sinceMidnight);
  Fields fields{};
  fields[kHour] = static_cast<int>(time.hours().count());
  fields[kMinute] = static_cast<int>(time.minutes().count());
  fields[kSecond] = static_cast<int>(time.seconds().count());
  fields[kMillisecond] = static_cast<int>(time.subseconds().count());
  return fields;
}

// A single letter reads one or two digits; a longer run reads exactly as many as it has.
std::optional<int> TakeNumber(std::string_view& text, std::size_t width) {
  // Under d, "7/" yields 7 and "123" yields 12; under yyyy, "202" is too short and fails.
  const std::size_t digits = std::min({text.find_first_not_of("0123456789"), text.size(), width == 1 ? 2 : width});
  if (digits < width) return std::nullopt;
  const auto number = ParseInt(text.substr(0, digits));
  text.remove_prefix(digits);
  return number;
}

std::optional<DateTime> Compose(const Fields& fields) {
  const auto date = chrono::year(fields[kYear]) / fields[kMonth] / fields[kDay];
  if (!date.ok() || fields[kHour] > 23 || fields[kMinute] > 59 || fields[kSecond] > 59) return std::nullopt;
  return chrono::sys_days(date) + chrono::hours(fields[kHour]) + chrono::minutes(fields[kMinute]) +
         chrono::seconds(fields[kSecond]) + chrono::milliseconds(fields[kMillisecond]);
}

}  // namespace

std::string FormatDate(DateTime time, std::string_view pattern) {
  // Rounds down, so a time before 1970 still falls on its own day and not the next one.
  const chrono::year_month_day date(chrono::floor<chrono::days>(time));
  Fields fields = TimeOfDay(time - DateOf(time));
  fields[kYear] = static_cast<int>(date.year());
  fields[kMonth] = static_cast<int>(static_cast<unsigned>(date.month()));
  fields[kDay] = static_cast<int>(static_cast<unsigned>(date.day()));
  return Print(fields, pattern, kDateLetters);
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
  // Year, month and day start at 1 and the time at 0, so fields the pattern leaves out still make
  // a valid date.
  Fields fields{1, 1, 1};
  while (!pattern.empty()) {
    const Token token = TakeToken(pattern, kDateLetters);
    if (token.field) {
      const auto number = TakeNumber(text, token.width);
      if (!number) return std::nullopt;
      fields[*token.field] = *number;
    } else {
      if (!text.starts_with(token.character)) return std::nullopt;
      text.remove_prefix(1);
    }
  }
  return text.empty() ? Compose(fields) : std::nullopt;
}

std::string FormatDuration(double seconds, std::string_view pattern) {
  constexpr double kLongest = 1e13;
  // Negative and NaN lengths count as 0. The cap keeps the day count, at most about 116 million,
  // within an int.
  const chrono::milliseconds length(seconds > 0 ? std::llround(std::min(seconds, kLongest) * 1000) : 0);
  // Whole days go only to kDay: 25 hours print as 01:00 under hh:mm, and as 1 01:00 under d hh:mm.
  Fields fields = TimeOfDay(length % chrono::days(1));
  fields[kDay] = static_cast<int>(length / chrono::days(1));
  return Print(fields, pattern, kDurationLetters);
}

}  // namespace pebblor
