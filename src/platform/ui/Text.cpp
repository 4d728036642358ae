/*
 * Shapes, fits and paints a label. Shaped turns the text into glyphs at full size, and Fitted lays
 * these out for the current rectangle, shrinking them if the style allows; both keep their results
 * in m_cache and redo them only when their inputs change. Paint places the fitted block in the
 * rectangle and draws it up to three times, as shadow, outline and type. PreferredSize measures
 * the same shaped text without shrinking it, so layouts can ask for a size before the rectangle
 * has one.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/text/Fonts.h"
#include "platform/text/ShapedText.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {
namespace {

// A floor for minScale, whatever minSize asks for.
constexpr float kSmallestScale = 0.1f;
// Pixels. Larger type is magnified.
constexpr float kLargestRaster = 256;

// The share of the spare width that goes to the left of the text. With 80 units to spare, centred
// text starts 40 in and right-aligned text 80 in.
float LeftShare(Text::Align align) { return align == Text::Align::Left ? 0 : align == Text::Align::Right ? 1 : 0.5f; }

float TopShare(Text::VAlign align) { return align == Text::VAlign::Top ? 0 : align == Text::VAlign::Bottom ? 1 : 0.5f; }

// The lines of a label in their place, painted once for each of shadow, outline and type.
struct Block {
  // One pass over the glyphs. The outline is the same glyphs grown and in another colour, drawn
  // beneath the type.
  struct Coat {
    Color color;
    // Shares of the type's size.
    float grow = 0;
    Vec2 offset{0};
    bool takesTagColors = false;
  };

  void Paint(Painter& painter, const Coat& coat) const {
    if (coat.color.a <= 0) return;
    for (const TextLayout::Line& line : layout.lines) {
      const float indent = (layout.size.x - line.width) * leftShare;
      // Starts at the block's top left. Layout lengths are at full size, so indent and baseline
      // are scaled here; the baseline is measured downwards while y points up, hence the minus.
      Vec2 pen = Vec2(area.min.x, area.max.y) + Vec2(indent, -line.baseline) * layout.scale;
      // Snapped once for the line, before its glyphs, so that they share one baseline.
      pen.y = painter.SnapY(pen.y);
      for (const ShapedText::Cluster& cluster : text.Clusters().subspan(line.begin, line.end - line.begin)) {
        for (const ShapedText::Glyph& glyph : text.Glyphs(cluster)) Paint(painter, coat, glyph, pen);
        // The glyphs of a cluster share one pen position; the pen moves on only after the whole
        // cluster.
        pen.x += cluster.advance * layout.scale;
      }
    }
  }

  void Paint(Painter& painter, const Coat& coat, const ShapedText::Glyph& glyph, Vec2 pen) const {
    const float size = glyph.size * layout.scale;
    // Caps the raster at kLargestRaster: size 100 at density 4 would need 400 pixels, so density
    // falls to 2.56 and the glyph is made at 256. Dividing the bounds by the same density below
    // brings the quad back to its proper size.
    const float density = std::min(painter.Density(), kLargestRaster / size);
    const Atlas::Entry& picture =
        painter.GetAtlas().Get(*glyph.face, glyph.id, size * density, coat.grow * size * density);
    const Vec2 origin = pen + glyph.offset * layout.scale + coat.offset * size;
    // A tag's colour is multiplied by the coat's alpha, so coloured words fade together with the
    // rest of the label.
    const Color color =
        coat.takesTagColors && glyph.color ? glyph.color->WithAlpha(glyph.color->a * coat.color.a) : coat.color;
    painter.Quad({origin + picture.bounds.min / density, origin + picture.bounds.max / density}, picture, {color});
  }

  // Both are borrowed from the label's cache, so a block must not outlive the paint call that made
  // it.
  const ShapedText& text;
  const TextLayout& layout;
  Rect area;
  float leftShare = 0;
};

}  // namespace

// All that follows from the text and its size, each part worked out when it is first asked for.
struct Text::Cache {
  ShapedText shaped;
  // The revision of the fonts that shaped was made with.
  int fontsRevision = 0;
  // The rectangle that fitted was made for; empty until the first fit.
  std::optional<Vec2> fittedBox;
  TextLayout fitted;
  // A layout asks for the width without a limit, then for the height at one width.
  std::optional<Vec2> unwrappedSize;
  // Only the latest width is remembered, so asking for two widths in turn wraps the text each
  // time.
  std::optional<float> wrappedWidth;
  Vec2 wrappedSize{0};
};

void Text::SetLanguage(std::string_view tag) { Registry::Get<Fonts>().SetLanguage(tag); }

std::vector<Text::Problem> Text::FindProblems() {
  std::vector<Problem> problems;
  for (const Text* label : Scene::Root().GetComponentsInChildren<Text>()) {
    if (!label->IsActive()) continue;
    // Fitted has already tried shrinking by now, so an overflow here is one that shrinking could
    // not cure.
    const Problem problem{label, !label->Fitted().Fits(label->GetRect().Size()),
                          label->Shaped().shaped.HasMissingGlyph()};
    if (problem.overflows || problem.missingGlyph) problems.push_back(problem);
  }
  return problems;
}

// Constructor and destructor are defined here because the unique_ptr needs the whole of Cache to
// delete it, and the header only declares it.
Text::Text() = default;

Text::~Text() = default;

void Text::Load(const Props& props) {
  props.Expect({"color", "hit", "text", "size", "align", "valign", "wrap", "shrink", "minSize", "outline",
                "outlineWidth", "shadow", "shadowOffset"});
  Graphic::Load(props);
  m_text = props.Get("text", "");
  Style& style = m_style;
  style.size = props.Get("size", style.size);
  // Checked before any share is worked out, since share divides by it. The negated test also
  // refuses NaN.
  if (!(style.size > 0)) throw ContentError("size must be above 0");
  // Turns a length into a share of the size: with size 40, an outlineWidth of 6 becomes 0.15. When
  // the key is absent the usual share comes back unchanged.
  const auto share = [&](std::string_view key, auto usual) { return props.Get(key, usual * style.size) / style.size; };
  // With size 28 and minSize 14 the type may shrink to 0.5. A minSize above the size counts as 1,
  // as does shrink = false.
  style.minScale = props.Get("shrink", true) ? std::clamp(share("minSize", style.minScale), kSmallestScale, 1.f) : 1;
  style.align =
      props.Choose<Align>("align", {{"center", Align::Center}, {"left", Align::Left}, {"right", Align::Right}});
  style.valign =
      props.Choose<VAlign>("valign", {{"middle", VAlign::Middle}, {"top", VAlign::Top}, {"bottom", VAlign::Bottom}});
  style.wrap = props.Get("wrap", style.wrap);
  style.outline = props.Get("outline", style.outline);
  style.outlineWidth = share("outlineWidth", style.outlineWidth);
  style.shadow = props.Get("shadow", style.shadow);
  style.shadowOffset = share("shadowOffset", style.shadowOffset);
}

void Text::CopyState(const Component& original) {
  Graphic::CopyState(original);
  const auto& label = static_cast<const Text&>(original);
  m_text = label.m_text;
  m_style = label.m_style;
}

void Text::SetText(std::string_view text) {
  // The same text keeps its cache, so setting a label every frame does not shape it anew.
  if (text == m_text) return;
  m_text = text;
  m_cache.reset();
}

float Text::ShownFontSize() const { return m_style.size * Fitted().scale; }

Vec2 Text::PreferredSize(float width) const {
  Cache& cache = Shaped();
  if (!cache.unwrappedSize) {
    cache.unwrappedSize = TextLayout::Wrap(cache.shaped, std::numeric_limits<float>::infinity()).size;
  }
  // A width that holds the longest unwrapped line needs no second wrapping: a text 300 wide asked
  // for 400 gives its unwrapped size, and asked for 200 is wrapped.
  if (!m_style.wrap || width >= cache.unwrappedSize->x) return *cache.unwrappedSize;
  if (cache.wrappedWidth != width) {
    cache.wrappedWidth = width;
    cache.wrappedSize = TextLayout::Wrap(cache.shaped, width).size;
  }
  return cache.wrappedSize;
}

void Text::Paint(Painter& painter) {
  // A fully transparent label hides its shadow and outline too.
  if (m_text.empty() || GetColor().a <= 0) return;
  // Must come before m_cache is used below, as this is what builds or renews it.
  const TextLayout& layout = Fitted();
  const Rect box = GetRect().LocalRect();
  const Vec2 size = layout.size * layout.scale;
  // One minus the share, because y points up: in a box 100 high, a text 40 high aligned to the top
  // starts 60 above the bottom, and to the middle 30 above.
  const Vec2 corner = box.min + (box.Size() - size) * Vec2(LeftShare(m_style.align), 1 - TopShare(m_style.valign));
  const Block block{m_cache->shaped, layout, {corner, corner + size}, LeftShare(m_style.align)};
  // Widened by one type size on each side, because shadow, outline and glyphs can reach beyond the
  // block.
  if (!painter.Shows({block.area.min - m_style.size, block.area.max + m_style.size})) return;

  const Color fade{1, 1, 1, GetColor().a};
  // The shadow grows by the outline's width as well, so that it matches the outlined shape;
  // without a visible outline neither grows.
  const float grow = m_style.outline.a > 0 ? m_style.outlineWidth : 0;
  // Shadow, outline and type are painted in this order, so that each covers the one before.
  block.Paint(painter, {.color = m_style.shadow * fade, .grow = grow, .offset = m_style.shadowOffset});
  block.Paint(painter, {.color = m_style.outline * fade, .grow = grow});
  block.Paint(painter, {.color = GetColor(), .takesTagColors = true});
}

Text::Cache& Text::Shaped() const {
  const int revision = Registry::Get<Fonts>().Revision();
  // The whole cache is replaced, because the fitted and wrapped sizes follow from the old shaping.
  if (!m_cache || m_cache->fontsRevision != revision) {
    m_cache = std::make_unique<Cache>();
    m_cache->shaped = ShapedText(m_text, m_style.size);
    m_cache->fontsRevision = revision;
  }
  return *m_cache;
}

const TextLayout& Text::Fitted() const {
  Cache& cache = Shaped();
  const Vec2 box = GetRect().Size();
  // A new rectangle only fits the text again; the shaping is kept. The first call also gets here,
  // as an empty optional differs from every box.
  if (cache.fittedBox != box) {
    cache.fittedBox = box;
    cache.fitted = TextLayout::Fit(cache.shaped, box, m_style.wrap, m_style.minScale);
  }
  return cache.fitted;
}

}  // namespace pebblor
