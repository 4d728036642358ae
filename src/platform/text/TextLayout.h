#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace pebblor {

class ShapedText;

// A shaped text broken into lines. Its lengths are those of the text at full size, to be multiplied by `scale`.
struct TextLayout {
  struct Line {
    // A range of clusters.
    std::size_t begin = 0;
    std::size_t end = 0;
    // Without the blanks at its end.
    float width = 0;
    // Down from the top of the text.
    float baseline = 0;
  };

  static TextLayout Wrap(const ShapedText& text, float width);
  // The largest scale from 1 down to `minScale` at which it fits `box` with every word whole.
  static TextLayout Fit(const ShapedText& text, Vec2 box, bool wrap, float minScale);

  bool Fits(Vec2 box) const;

  std::vector<Line> lines;
  Vec2 size{0};
  // The part of the height, above the first line and below the last, that holds no type.
  float leading = 0;
  float scale = 1;
  bool splitsWord = false;
};

}  // namespace pebblor
