#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pebblor {

// A colour as it appears on screen, each channel within 0..1, alpha not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Rgb(std::uint32_t rgb) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, 1};
  }
  // "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace pebblor
