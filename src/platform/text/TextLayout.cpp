#include "platform/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/text/ShapedText.h"

namespace pebblor {
namespace {

// In ems. The baseline puts capitals and digits in the middle of their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.95f;
constexpr float kTallLineGap = 0.2f;

constexpr float kShrinkStep = 0.04f;
// A rectangle that a layout sized to the text must hold it, whatever the rounding.
constexpr float kTolerance = 0.05f;

using Clusters = std::span<const ShapedText::Cluster>;

// The longest line from `begin` that is no wider than `limit`. It has one cluster at least.
TextLayout::Line TakeLine(Clusters clusters, std::size_t begin, float limit, bool& splitsWord) {
  TextLayout::Line line{begin, begin};
  TextLayout::Line lastBreak = line;
  float pen = 0;
  for (const ShapedText::Cluster& cluster : clusters.subspan(begin)) {
    pen += cluster.advance;
    if (!cluster.blank) {
      if (pen > limit + kTolerance && line.width > 0) {
        if (lastBreak.width > 0) return lastBreak;
        splitsWord = true;
        return line;
      }
      line.width = pen;
    }
    ++line.end;
    if (cluster.breakAfter == LineBreak::Forced) break;
    if (cluster.breakAfter == LineBreak::Allowed) lastBreak = line;
  }
  return line;
}

}  // namespace

TextLayout TextLayout::Wrap(const ShapedText& text, float width) {
  TextLayout layout;
  const Clusters clusters = text.Clusters();
  for (std::size_t begin = 0; begin < clusters.size(); begin = layout.lines.back().end) {
    Line line = TakeLine(clusters, begin, width, layout.splitsWord);
    const Clusters own = clusters.subspan(begin, line.end - begin);
    const float em = std::ranges::max(own, {}, &ShapedText::Cluster::size).size;
    if (begin > 0 && std::ranges::any_of(own, &ShapedText::Cluster::tall)) layout.size.y += kTallLineGap * em;
    line.baseline = layout.size.y + kBaseline * em;
    layout.size = {std::max(layout.size.x, line.width), layout.size.y + kLineHeight * em};
    layout.leading = (kLineHeight - 1) * em;
    layout.lines.push_back(line);
  }
  return layout;
}

TextLayout TextLayout::Fit(const ShapedText& text, Vec2 box, bool wrap, float minScale) {
  for (float scale = 1;; scale = std::max(scale - kShrinkStep, minScale)) {
    TextLayout layout = Wrap(text, wrap ? box.x / scale : std::numeric_limits<float>::infinity());
    layout.scale = scale;
    if (scale <= minScale || layout.Fits(box)) return layout;
  }
}

bool TextLayout::Fits(Vec2 box) const {
  const Vec2 room = box / scale + kTolerance;
  return lines.empty() || (!splitsWord && size.x <= room.x && size.y - leading <= room.y);
}

}  // namespace pebblor
