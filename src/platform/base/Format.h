#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Text from numbers and numbers from text. Nothing here depends on the process locale.
namespace pebblor {

// One value for a placeholder.
struct FormatArg {
  template <std::integral T>
  FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  FormatArg(std::string text) : value(std::move(text)) {}
  FormatArg(std::string_view text) : value(std::string(text)) {}
  FormatArg(const char* text) : value(std::string(text)) {}

  bool operator==(const FormatArg&) const = default;

  std::variant<std::int64_t, float, double, std::string> value;
};

// Fills "{0}" and "{0:pattern}" placeholders; "{{" and "}}" are braces. A placeholder without a value stays as it is.
std::string FormatList(std::string_view text, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
  return FormatList(text, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

// Patterns are like "0", "00", "#0.0", "##.##", "0.###%" and "F2", and round halves away from zero. Without a pattern
// the number is written in the fewest digits that read back as the same value.
std::string FormatNumber(const FormatArg& number, std::string_view pattern = {});

// Patterns are like "mm\:ss" and "hh\:mm\:ss": each field is its own part of the duration, so hours wrap at 24.
// A negative duration counts as 0.
std::string FormatDuration(double seconds, std::string_view pattern);

// White space around the number is allowed. Nothing for any other text, or a value out of range or not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace pebblor
