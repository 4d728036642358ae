/*
 * Turns numbers into text and text into numbers. Formatting runs from FormatList through
 * FillPlaceholder to FormatNumber, which chooses a path by the type of the value. Given a pattern,
 * whole and finite real numbers become a Decimal, whose digits ApplyPattern rounds and pads.
 * Parsing goes through Parse, which takes a number only when it uses up the trimmed text.
 * Formatting itself leans on Split and ParseInt, so a change to either reaches both directions.
 */
#include "platform/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace pebblor {
namespace {

// A number as decimal digits, so that a half rounds as it reads and not as its binary neighbour does.
struct Decimal {
  // The digit worth 10^power.
  char At(int power) const {
    const int index = exponent - power;
    return index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
  }

  // Halves go away from zero.
  void Round(int decimals) {
    // The first dropped digit decides. Trailing 9s are cut instead of carried, so the last digit
    // left can be raised by one: 2.395 to 2 decimals keeps 239, loses the 9 and becomes 24, read
    // as 2.4.
    const bool up = At(-decimals - 1) >= '5';
    digits.resize(std::clamp<std::ptrdiff_t>(exponent + 1 + decimals, 0, std::ssize(digits)));
    digits.erase(digits.find_last_not_of(up ? '9' : '0') + 1);
    if (!up) return;
    // No digit is left to raise, so a 1 goes one place higher: 9.96 to 1 decimal becomes 10, and
    // 0.006 to 2 decimals becomes 0.01.
    if (digits.empty()) {
      digits.assign(1, '1');
      ++exponent;
    } else {
      ++digits.back();
    }
  }

  // Walks from the highest power needed to the lowest, and At fills the gaps: 250 is held as 25
  // with exponent 2, so its units come out as 0. Zero loses its sign, and gives empty text when
  // both minimums are 0.
  std::string Text(int minWhole, int minDecimals) const {
    const bool zero = digits.empty();
    std::string text = negative && !zero ? "-" : "";
    const int highest = std::max(minWhole - 1, zero ? -1 : std::max(exponent, -1));
    const int lowest = std::min(-minDecimals, zero ? 0 : exponent + 1 - static_cast<int>(digits.size()));
    for (int power = highest; power >= lowest; --power) {
      if (power == -1) text += '.';
      text += At(power);
    }
    return text;
  }

  bool negative = false;
  // Without zeros at either end; empty for zero.
  std::string digits;
  // Of the first digit.
  int exponent = 0;
};

// Without a precision, to_chars gives the shortest digits that read back as the same value. 125
// comes out as 1.25e+02, which splits into the digits 125 and the exponent 2.
template <class T, class... Precision>
Decimal ToDecimal(T value, Precision... precision) {
  std::array<char, 32> buffer;
  const char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific, precision...).ptr;
  const auto parts = Split(std::string_view(buffer.data(), end), 'e');
  Decimal decimal{value < 0, std::string(parts[0]), ParseInt(parts[1]).value_or(0)};
  std::erase_if(decimal.digits, [](char c) { return c == '-' || c == '.'; });
  decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
  return decimal;
}

// The pattern must not be empty, as its first character is read at once; both callers deal with an
// empty one beforehand.
std::string ApplyPattern(Decimal number, std::string_view pattern) {
  const auto count = pattern.size() == 1 ? std::nullopt : ParseInt(pattern.substr(1, 2));
  if (pattern[0] == 'F' || pattern[0] == 'f') {
    number.Round(count.value_or(2));
    return number.Text(1, count.value_or(2));
  }
  if (pattern[0] == 'D' || pattern[0] == 'd') {
    number.Round(0);
    return number.Text(std::max(count.value_or(1), 1), 0);
  }

  const auto first = pattern.find_first_of("0#.");
  if (first == pattern.npos) return std::string(pattern);
  const auto last = std::min(pattern.find_first_not_of("0#.", first), pattern.size());
  const auto places = Split(pattern.substr(first, last - first), '.');
  const std::string_view whole = places[0];
  const std::string_view decimals = places.size() > 1 ? places[1] : "";
  // Multiplies by 100 before rounding: 0.1234 with "0.###%" goes from exponent -1 to 1 and prints
  // 12.34%.
  if (pattern.find('%') != pattern.npos) number.exponent += 2;
  number.Round(static_cast<int>(decimals.size()));
  // Places count from the first 0 onwards, so "#0" demands one whole digit and "##" none.
  const int minWhole = static_cast<int>(whole.size() - std::min(whole.find('0'), whole.size()));
  const int minDecimals = static_cast<int>(decimals.rfind('0') + 1);
  return fmt::format("{}{}{}", pattern.substr(0, first), number.Text(minWhole, minDecimals), pattern.substr(last));
}

// Outside the plain range the exponent is split off: 1e15 gives 1E+15 and 0.00001 gives 1E-05.
std::string Shortest(Decimal number) {
  constexpr int kLowestPlain = -4;
  constexpr int kHighestPlain = 14;
  if (number.exponent >= kLowestPlain && number.exponent <= kHighestPlain) return number.Text(1, 0);
  const int exponent = std::exchange(number.exponent, 0);
  return fmt::format("{}E{:+03}", number.Text(1, 0), exponent);
}

// Patterns see only `significant` digits, which leaves out the noise of arithmetic.
template <std::floating_point T>
std::string FormatReal(T value, std::string_view pattern, int significant) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (pattern.empty() || pattern == "R") return Shortest(ToDecimal(value));
  // At 15 digits the double sum 0.1 + 0.2, which is 0.30000000000000004, becomes plain 0.3 before
  // the pattern rounds it.
  return ApplyPattern(ToDecimal(value, significant - 1), pattern);
}

std::string FormatWhole(std::int64_t value, std::string_view pattern) {
  std::string text = std::to_string(value);
  if (pattern.empty()) return text;
  // Cutting the sign from the text avoids negating the value, which would overflow for the lowest
  // 64-bit integer. Trailing zeros may stay in the digits, because ApplyPattern rounds before it
  // prints and Round strips them.
  if (value < 0) text.erase(0, 1);
  return ApplyPattern({value < 0, text, static_cast<int>(text.size()) - 1}, pattern);
}

// `inside` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> args) {
  const auto colon = inside.find(':');
  const auto index = ParseInt(inside.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
  return FormatNumber(args[*index], colon == inside.npos ? "" : inside.substr(colon + 1));
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. In "+-5" the plus stays, so that the text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The finite check turns away "inf" and "nan", which from_chars reads for floating types.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatList(std::string_view text, std::span<const FormatArg> args) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      ++i;
    } else if (const auto close = rest[0] == '{' ? rest.find('}') : rest.npos; close != rest.npos) {
      // If it cannot be filled, only the opening brace is copied, and scanning goes on right after
      // it.
      if (const auto filled = FillPlaceholder(rest.substr(1, close - 1), args)) {
        result += *filled;
        i += close;
        continue;
      }
    }
    result += rest[0];
  }
  return result;
}

std::string FormatNumber(const FormatArg& number, std::string_view pattern) {
  constexpr int kFloatDigits = 7;
  constexpr int kDoubleDigits = 15;
  if (const auto* value = std::get_if<std::int64_t>(&number.value)) return FormatWhole(*value, pattern);
  // A float is not widened to double, or 0.1f would print as 0.10000000149011612.
  if (const auto* value = std::get_if<float>(&number.value)) return FormatReal(*value, pattern, kFloatDigits);
  if (const auto* value = std::get_if<double>(&number.value)) return FormatReal(*value, pattern, kDoubleDigits);
  return std::get<std::string>(number.value);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Empty text gives one empty piece, so a first piece always exists, as ApplyPattern needs. The
// pieces are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace pebblor
