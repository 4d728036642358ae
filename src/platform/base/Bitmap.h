/*
 * Stores an image as one run of four-byte pixels, row after row: at a width of 4, At(1, 2) is
 * pixels[9]. Coordinates must lie within size.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"

namespace pebblor {

// Pixels in memory, top row first, alpha premultiplied.
struct Bitmap {
  using Pixel = glm::vec<4, std::uint8_t>;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 pixelSize)
      : size(pixelSize), pixels(static_cast<std::size_t>(size.x) * size.y, Pixel(0)) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  // Declared before pixels, since the constructor reads it to work out their number.
  glm::ivec2 size{0};
  std::vector<Pixel> pixels;
};

}  // namespace pebblor
