#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace pebblor {

// A text with its tags taken out and applied.
struct RichText {
  // What the tags around a character say.
  struct Style {
    std::optional<Color> color;
    std::optional<float> size;
  };

  // Only a well-formed <color=..> or <size=..> with its closing tag counts as a tag. Each byte of broken UTF-8 becomes
  // U+FFFD.
  static RichText Parse(std::string_view utf8);

  std::u32string characters;
  // One a character.
  std::vector<Style> styles;
};

}  // namespace pebblor
