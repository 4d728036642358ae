#include "platform/ui/Atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Face.h"
#include "platform/ui/Sprite.h"

namespace pebblor {
namespace {

constexpr int kUsualPageLimit = 2;
constexpr int kWhitePatch = 4;
constexpr int kShelfStep = 8;
constexpr int kMargin = 1;
// Leaves room for the margin, the white patch and rounding.
constexpr float kLargestSprite = Atlas::kPageSize - 4 * kShelfStep;
constexpr float kGlyphStepsPerPixel = 4;

// The margin repeats the edge, so that filtering never reads a neighbour.
Bitmap WithMargin(const Bitmap& bitmap) {
  Bitmap result(bitmap.size + 2 * kMargin);
  for (int y = 0; y < result.size.y; ++y) {
    const int row = std::clamp(y - kMargin, 0, bitmap.size.y - 1);
    for (int x = 0; x < result.size.x; ++x) {
      result.At(x, y) = bitmap.At(std::clamp(x - kMargin, 0, bitmap.size.x - 1), row);
    }
  }
  return result;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
  constexpr std::size_t kMultiplier = 1000003;
  return ((std::hash<const void*>()(key.source) * kMultiplier + key.glyph) * kMultiplier + key.size) * kMultiplier +
         key.grow;
}

Atlas::Atlas() : m_pageLimit(kUsualPageLimit) { AddPage(); }

void Atlas::Trim() {
  // What a single frame needs must stay, or every frame would start afresh.
  if (std::exchange(m_justCleared, false)) m_pageLimit = std::max(kUsualPageLimit, PageCount() + 1);
  if (PageCount() <= m_pageLimit) return;
  m_entries.clear();
  m_pages.clear();
  m_uploads.clear();
  AddPage();
  m_justCleared = true;
}

Atlas::Entry Atlas::White() {
  const Vec2 middle(0.5f * kWhitePatch / kPageSize);
  return {kAnyPage, {middle, middle}, {}};
}

const Atlas::Entry& Atlas::Get(const Sprite& sprite, float width) {
  const Vec2 shape = sprite.Size() / sprite.Size().x;
  const int pixels = std::max(1, ToInt(std::round(std::min(width, kLargestSprite / std::max(1.f, shape.y)))));
  const auto [entry, isNew] = m_entries.try_emplace({&sprite, 0, pixels, 0});
  if (isNew) entry->second = Add(sprite.Rasterize(pixels), shape * static_cast<float>(pixels));
  return entry->second;
}

const Atlas::Entry& Atlas::Get(const Face& face, std::uint32_t glyph, float size, float grow) {
  const auto steps = [](float pixels) { return ToInt(pixels * kGlyphStepsPerPixel + 0.5f); };
  const Key key{&face, glyph, steps(size), steps(grow)};
  const auto [entry, isNew] = m_entries.try_emplace(key);
  if (isNew) {
    const Face::Picture picture = face.Rasterize(glyph, key.size / kGlyphStepsPerPixel, key.grow / kGlyphStepsPerPixel);
    entry->second = Add(picture.bitmap, picture.bitmap.size);
    if (entry->second.page != kAnyPage) entry->second.bounds = picture.bounds;
  }
  return entry->second;
}

void Atlas::AddPage() {
  Bitmap white{glm::ivec2(kWhitePatch)};
  std::ranges::fill(white.pixels, Bitmap::Pixel(255));
  m_uploads.push_back({PageCount(), {0, 0}, std::move(white)});
  m_pages.push_back({Shelf{0, kShelfStep, kWhitePatch}});
}

Atlas::Entry Atlas::Add(const Bitmap& bitmap, Vec2 usedSize) {
  const glm::ivec2 size = bitmap.size + 2 * kMargin;
  if (bitmap.pixels.empty() || std::max(size.x, size.y) > kPageSize - kShelfStep) return White();

  int page = 0;
  glm::ivec2 position(0);
  while (!Place(m_pages[page], size, position)) {
    if (++page == PageCount()) AddPage();
  }
  m_uploads.push_back({page, position, WithMargin(bitmap)});
  const Vec2 topLeft = Vec2(position + kMargin) / float{kPageSize};
  const Vec2 bottomRight = topLeft + usedSize / float{kPageSize};
  return {page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, {}};
}

bool Atlas::Place(Page& page, glm::ivec2 size, glm::ivec2& position) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(page, [&](const Shelf& candidate) {
    const bool snug = candidate.height >= height && candidate.height <= height + height / 2;
    return snug && candidate.used + size.x <= kPageSize;
  });
  if (shelf == page.end()) {
    const int top = page.back().top + page.back().height;
    if (top + height > kPageSize) return false;
    shelf = page.insert(page.end(), {top, height, 0});
  }
  position = {shelf->used, shelf->top};
  shelf->used += size.x;
  return true;
}

}  // namespace pebblor
