#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/text/LineBreaks.h"

namespace pebblor {

class Face;
struct RichText;

// A text as one endless row of glyphs. Lengths are canvas units.
class ShapedText {
 public:
  struct Glyph {
    const Face* face = nullptr;
    std::uint32_t id = 0;
    float size = 0;
    std::optional<Color> color;
    // From the pen at the start of its cluster.
    Vec2 offset{0};
  };

  // What a line break never divides, like a letter with its marks.
  struct Cluster {
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
    float advance = 0;
    float size = 0;
    LineBreak breakAfter = LineBreak::Never;
    bool blank = false;
    // Its script stacks marks above and below, so lines need more room between them.
    bool tall = false;
  };

  ShapedText() = default;
  // `size` holds outside any <size> tag.
  ShapedText(std::string_view utf8, float size);

  std::span<const Cluster> Clusters() const { return m_clusters; }
  std::span<const Glyph> Glyphs(const Cluster& cluster) const {
    return std::span(m_glyphs).subspan(cluster.firstGlyph, cluster.glyphCount);
  }
  bool HasMissingGlyph() const { return m_missingGlyph; }

 private:
  struct Run;

  void Append(const RichText& text, const Run& run, std::span<const LineBreak> breaks, float baseSize);

  std::vector<Glyph> m_glyphs;
  std::vector<Cluster> m_clusters;
  bool m_missingGlyph = false;
};

}  // namespace pebblor
