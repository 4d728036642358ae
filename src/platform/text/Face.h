#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Bitmap.h"

namespace pebblor {

// One face of a font file. Lengths are in ems unless they say otherwise.
class Face {
 public:
  static constexpr std::uint32_t kMissingGlyph = 0;

  struct Glyph {
    std::uint32_t id = kMissingGlyph;
    // The index of the first character that it stands for.
    std::size_t character = 0;
    float advance = 0;
    Vec2 offset{0};
  };

  // White, with a clear rim.
  struct Picture {
    Bitmap bitmap;
    // What the bitmap covers, in pixels from the pen.
    Rect bounds;
  };

  // Null when the file cannot be read as a scalable font.
  static std::unique_ptr<Face> Open(const std::string& file, int index);
  ~Face();

  bool Has(char32_t character) const;
  // Shapes text[begin, end), which is of one script, from left to right.
  std::vector<Glyph> Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                           std::string_view language) const;
  // `grow` widens the glyph on every side, for an outline. Both lengths are pixels.
  Picture Rasterize(std::uint32_t glyph, float size, float grow) const;

 private:
  struct Handles;

  explicit Face(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> m_handles;
};

}  // namespace pebblor
