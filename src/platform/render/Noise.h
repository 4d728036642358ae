#pragma once

#include <cstdint>

#include "platform/base/Math.h"

namespace pebblor {

// Numbers that look random and follow from a seed alone, for what must not disturb the game's random source.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : m_state(seed) {}

  std::uint32_t Bits() {
    std::uint32_t bits = m_state += 0x9E3779B9u;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
  }
  // From 0 up to but not including 1.
  float Value() { return static_cast<float>(Bits() >> 8) / (1 << 24); }
  float Within(Vec2 range) { return Lerp(range.x, range.y, Value()); }
  // From -1 to 1.
  float Signed() { return Value() * 2 - 1; }
  Vec3 InCube() { return Vec3{Signed(), Signed(), Signed()}; }

 private:
  std::uint32_t m_state;
};

}  // namespace pebblor
