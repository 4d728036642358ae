/*
 * Reads a window size from text and accepts it only as two numbers within the limits.
 */
#include "app/ScreenSize.h"

#include "platform/base/Format.h"
#include "platform/base/StartError.h"

namespace pebblor {

glm::ivec2 ParseScreenSize(std::string_view text) {
  constexpr int kLeast = 100;
  constexpr int kMost = 4096;
  const auto sides = Split(text, 'x');
  // A side that is no number becomes 0, which is below kLeast, so the range check refuses it too:
  // "450xabc" gives 450 and 0.
  const glm::ivec2 size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
  if (sides.size() != 2 || size != glm::clamp(size, kLeast, kMost)) {
    throw StartError(Format("--size takes WIDTHxHEIGHT, each from {0} to {1}, like 450x800", kLeast, kMost));
  }
  return size;
}

}  // namespace pebblor
