/*
 * Folds only A to Z, so accented letters that differ in case stay unequal.
 */
#include "platform/base/Names.h"

#include <algorithm>

namespace pebblor {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace pebblor
