#include "platform/ui/Atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Face.h"
#include "platform/ui/Sprite.h"

namespace pebblor {
namespace {

// A page beyond the usual ones is given back after so many frames without use.
constexpr int kIdleFrames = 120;
constexpr int kWhitePatch = 4;
constexpr int kShelfStep = 8;
constexpr int kMargin = 1;
// Leaves room for the margin, the white patch and rounding.
constexpr float kLargestSprite = Atlas::kPageSize - 4 * kShelfStep;
constexpr float kGlyphStepsPerPixel = 4;
// What a frame may rasterise at full size: a few milliseconds' work. Its first picture may be larger on its own. A
// picture beyond it is first shown from a raster so many times narrower.
constexpr std::int64_t kPixelsPerFrame = 1 << 18;
constexpr int kStandInShrink = 4;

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

Atlas::Atlas() { AddPage(); }

void Atlas::Trim() {
  ++m_frame;
  m_settled = !std::exchange(m_deferredThisFrame, false);
  m_pixelsThisFrame = 0;
  while (PageCount() > kUsualPageCount && m_pages.back().lastUse + kIdleFrames < m_frame) {
    Empty(PageCount() - 1);
    std::erase_if(m_uploads, [this](const Upload& upload) { return upload.page == PageCount() - 1; });
    m_pages.pop_back();
  }
}

Atlas::Entry Atlas::White() {
  const Vec2 middle(0.5f * kWhitePatch / kPageSize);
  return {kAnyPage, {middle, middle}, {}};
}

const Atlas::Entry& Atlas::Get(const Sprite& sprite, float width) {
  const Vec2 shape = sprite.Size() / sprite.Size().x;
  const float detail = sprite.Detail() > 0 ? sprite.Detail() : width;
  const float largest = std::min(detail, kLargestSprite / std::max(1.f, shape.y));
  int pixels = std::max(1, ToInt(std::round(std::min(width, largest))));
  if (const auto found = m_entries.find({&sprite, 0, pixels, 0}); found != m_entries.end()) return Used(found->second);

  // Once a frame has rasterised its share, it shows a small stand-in, and leaves the picture to a later frame.
  const std::int64_t area = std::int64_t{pixels} * ToInt(std::ceil(pixels * shape.y));
  if (m_pixelsThisFrame > 0 && m_pixelsThisFrame + area > kPixelsPerFrame) {
    pixels = std::max(1, pixels / kStandInShrink);
    m_deferredThisFrame = true;
  }
  const auto [entry, isNew] = m_entries.try_emplace({&sprite, 0, pixels, 0});
  if (isNew) entry->second = Add(sprite.Rasterize(pixels), shape * static_cast<float>(pixels));
  return Used(entry->second);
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
  return Used(entry->second);
}

const Atlas::Entry& Atlas::Used(const Entry& entry) {
  if (entry.page != kAnyPage) m_pages[entry.page].lastUse = m_frame;
  return entry;
}

void Atlas::AddPage() {
  Bitmap white{glm::ivec2(kWhitePatch)};
  std::ranges::fill(white.pixels, Bitmap::Pixel(255));
  m_uploads.push_back({PageCount(), {0, 0}, std::move(white)});
  m_pages.push_back({{Shelf{0, kShelfStep, kWhitePatch}}, m_frame});
}

void Atlas::Empty(int page) {
  std::erase_if(m_entries, [page](const auto& entry) { return entry.second.page == page; });
  std::erase_if(m_uploads,
                [page](const Upload& upload) { return upload.page == page && upload.position != glm::ivec2(0); });
  // The white patch stays.
  m_pages[page].shelves = {Shelf{0, kShelfStep, kWhitePatch}};
}

int Atlas::PageFor(glm::ivec2 size, glm::ivec2& position) {
  for (int page = 0; page < PageCount(); ++page) {
    if (Place(m_pages[page], size, position)) return page;
  }
  // What has been asked for in this frame is being drawn, so only a page left alone since stays.
  const auto idle = std::ranges::min_element(m_pages, {}, &Page::lastUse);
  int page = static_cast<int>(idle - m_pages.begin());
  if (PageCount() < kUsualPageCount || idle->lastUse == m_frame) {
    AddPage();
    page = PageCount() - 1;
  } else {
    Empty(page);
  }
  Place(m_pages[page], size, position);
  return page;
}

Atlas::Entry Atlas::Add(const Bitmap& bitmap, Vec2 usedSize) {
  const glm::ivec2 size = bitmap.size + 2 * kMargin;
  if (bitmap.pixels.empty() || std::max(size.x, size.y) > kPageSize - kShelfStep) return White();

  const std::int64_t area = std::int64_t{bitmap.size.x} * bitmap.size.y;
  m_rasterisedPixels += area;
  if (m_pixelsThisFrame == 0) m_firstPicturePixels += area;
  m_pixelsThisFrame += area;
  glm::ivec2 position(0);
  const int page = PageFor(size, position);
  m_uploads.push_back({page, position, WithMargin(bitmap)});
  const Vec2 topLeft = Vec2(position + kMargin) / float{kPageSize};
  const Vec2 bottomRight = topLeft + usedSize / float{kPageSize};
  return {page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, {}};
}

bool Atlas::Place(Page& page, glm::ivec2 size, glm::ivec2& position) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  std::vector<Shelf>& shelves = page.shelves;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    const bool snug = candidate.height >= height && candidate.height <= height + height / 2;
    return snug && candidate.used + size.x <= kPageSize;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.back().top + shelves.back().height;
    if (top + height > kPageSize) return false;
    shelf = shelves.insert(shelves.end(), {top, height, 0});
  }
  position = {shelf->used, shelf->top};
  shelf->used += size.x;
  return true;
}

}  // namespace pebblor
