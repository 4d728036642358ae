/*
 * Reads a colour from text, trying the names first, in any case, and then the hexadecimal forms.
 */
#include "platform/base/Color.h"

#include <charconv>
#include <utility>

#include "platform/base/Names.h"

namespace pebblor {

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
      {"white", 0xFFFFFF},  {"black", 0x000000},  {"grey", 0x808080}, {"red", 0xFF0000},
      {"green", 0x008000},  {"lime", 0x00FF00},   {"blue", 0x0000FF}, {"yellow", 0xFFFF00},
      {"orange", 0xFFA500}, {"purple", 0x800080}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}};
  for (const auto& [name, rgb] : kNamed) {
    if (EqualsIgnoreCase(name, text)) return Rgb(rgb);
  }

  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t digits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so the end is reached only if
  // all of them are.
  if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
  // #FF800080 gives the colour FF8000 and alpha 128 / 255, about 0.5.
  return text.size() == 7 ? Rgb(digits) : Rgb(digits >> 8).WithAlpha((digits & 255) / 255.f);
}

}  // namespace pebblor
