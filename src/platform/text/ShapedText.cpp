/*
 * Shapes tagged text into glyphs grouped by cluster. The constructor parses the tags, finds the
 * line breaks and cuts the characters into runs, and Append shapes each run. Characters, styles
 * and breaks share one index, so no step between may insert or drop a character. Breaks must be
 * found before Printable replaces the line feeds that force them.
 */
#include "platform/text/ShapedText.h"

#include <algorithm>

#include <hb.h>

#include "platform/core/Registry.h"
#include "platform/text/Face.h"
#include "platform/text/Fonts.h"
#include "platform/text/RichText.h"
#include "platform/text/Scripts.h"

namespace pebblor {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kIdeographicSpace = 0x3000;

bool IsBlank(char32_t c) { return c == U' ' || c == kZeroWidthSpace || c == kIdeographicSpace; }

hb_script_t ScriptOf(char32_t c) { return hb_unicode_script(hb_unicode_funcs_get_default(), c); }

// Control characters have no glyphs.
char32_t Printable(char32_t c) {
  if (c == U'\t') return U' ';
  return c < U' ' ? kZeroWidthSpace : c;
}

}  // namespace

// Characters of one face and one script.
struct ShapedText::Run {
  static Run Starting(std::u32string_view text, std::size_t begin, Fonts& fonts) {
    // FaceFor gives the first character this same face again, even if null, so a run holds at
    // least one character and the constructor's loop advances.
    Run run{begin, begin, fonts.FaceFor(text[begin])};
    hb_script_t runScript = HB_SCRIPT_COMMON;
    for (; run.end < text.size(); ++run.end) {
      const char32_t c = text[run.end];
      const hb_script_t script = ScriptOf(c);
      // A combining mark stays with its letter if the face has it, even where FaceFor would choose
      // another face.
      if (script == HB_SCRIPT_INHERITED && run.face && run.face->Has(c)) continue;
      if (fonts.FaceFor(c) != run.face) break;
      // Spaces, digits and most punctuation belong to no script and join the run around them.
      if (script == HB_SCRIPT_COMMON) continue;
      if (runScript != HB_SCRIPT_COMMON && script != runScript) break;
      runScript = script;
    }
    return run;
  }

  std::size_t begin = 0;
  std::size_t end = 0;
  const Face* face = nullptr;
};

ShapedText::ShapedText(std::string_view utf8, float size) {
  Fonts& fonts = Registry::Get<Fonts>();
  RichText text = RichText::Parse(utf8);
  const std::vector<LineBreak> breaks = FindLineBreaks(text.characters, fonts.Language());
  std::ranges::transform(text.characters, text.characters.begin(), Printable);
  for (std::size_t begin = 0; begin < text.characters.size();) {
    const Run run = Run::Starting(text.characters, begin, fonts);
    if (run.face) {
      Append(text, run, breaks, size);
    } else {
      m_missingGlyph = true;
    }
    begin = run.end;
  }
}

void ShapedText::Append(const RichText& text, const Run& run, std::span<const LineBreak> breaks, float baseSize) {
  const auto glyphs = run.face->Shape(text.characters, run.begin, run.end, Registry::Get<Fonts>().Language());
  for (auto glyph = glyphs.begin(); glyph != glyphs.end();) {
    const std::size_t first = glyph->character;
    // The first character styles the whole cluster. Styles don't cut runs, so a tag inside a word
    // leaves its shaping in one piece.
    const RichText::Style& style = text.styles[first];
    Cluster cluster{.firstGlyph = m_glyphs.size(),
                    .size = style.size.value_or(baseSize),
                    .blank = IsBlank(text.characters[first]),
                    .tall = IsThai(text.characters[first])};
    for (; glyph != glyphs.end() && glyph->character == first; ++glyph) {
      const Vec2 offset = Vec2(cluster.advance, 0) + glyph->offset * cluster.size;
      // A blank draws nothing but still moves the pen.
      if (!cluster.blank) m_glyphs.push_back({run.face, glyph->id, cluster.size, style.color, offset});
      cluster.advance += glyph->advance * cluster.size;
      m_missingGlyph |= glyph->id == Face::kMissingGlyph;
    }
    // Relies on glyphs coming in rising order of character. If a cluster starts at 3 and the next
    // at 6, the break is that of character 5.
    const std::size_t end = glyph == glyphs.end() ? run.end : glyph->character;
    cluster.glyphCount = m_glyphs.size() - cluster.firstGlyph;
    cluster.breakAfter = breaks[end - 1];
    m_clusters.push_back(cluster);
  }
}

}  // namespace pebblor
