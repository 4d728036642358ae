#pragma once

#include <regex>
#include <string>

namespace pebblor {

// Matches a placeholder or a tag of a label's text.
inline const std::regex kMarkup(R"(\{\d[^}]*\}|</?(color|size)[^>]*>)");

// Whether a text holds Latin words. A single letter, as in "x2" or "1.5K", is none.
inline bool HasLatinWords(const std::string& text) {
  static const std::regex kWord("[A-Za-z]{2}");
  return std::regex_search(std::regex_replace(text, kMarkup, " "), kWord);
}

}  // namespace pebblor
