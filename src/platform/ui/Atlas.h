#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Bitmap.h"

namespace pebblor {

class Face;
class Sprite;

// Sprites and glyphs, rasterised on first use and packed into pages. It keeps no pixels: whoever owns the textures
// takes the new ones before drawing. A frame rasterises only so much: its first picture whatever its size, as one
// larger than the frame's share would otherwise never be shown at its own, and after it no sprite that would take the
// frame beyond its share. Such a sprite is shown for a frame or two from a small stand-in, so that a window full of
// large pictures opens without a stall. Text is never left to a later frame. Beyond its usual pages, the atlas makes
// room by emptying the page that has gone unused longest, so that what is on screen is never rasterised again; it grows
// only for a frame that needs more.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  // The page of plain colour: every page begins with a white patch.
  static constexpr int kAnyPage = -1;

  struct Entry {
    int page = kAnyPage;
    // Texture coordinates of the bottom left and top right corners.
    Rect uv;
    // Of a glyph: what it covers, in pixels from the pen.
    Rect bounds;
  };

  struct Upload {
    int page = 0;
    glm::ivec2 position{0};
    Bitmap bitmap;
  };

  Atlas();

  static constexpr int kUsualPageCount = 2;

  // Once a frame, after drawing: gives back a page beyond the usual ones that has gone unused for a while. Entries are
  // valid until the next call.
  void Trim();

  static Entry White();
  // Lengths are pixels. A sprite larger than a page, or than its detail, is reduced to fit.
  const Entry& Get(const Sprite& sprite, float width);
  const Entry& Get(const Face& face, std::uint32_t glyph, float size, float grow);

  int PageCount() const { return static_cast<int>(m_pages.size()); }
  std::vector<Upload> TakeUploads() { return std::exchange(m_uploads, {}); }
  // Of every sprite and glyph rasterised so far, and of those that were the first of their frame.
  std::int64_t RasterisedPixels() const { return m_rasterisedPixels; }
  std::int64_t FirstPicturePixels() const { return m_firstPicturePixels; }
  // Whether the frame before the last call to Trim showed every sprite at its own size, with no stand-in.
  bool Settled() const { return m_settled; }

 private:
  struct Key {
    const void* source = nullptr;
    std::uint32_t glyph = 0;
    int size = 0;
    int grow = 0;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  // A row of pictures of about one height.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };
  struct Page {
    std::vector<Shelf> shelves;
    // The frame in which one of its entries was last asked for.
    std::int64_t lastUse = 0;
  };

  const Entry& Used(const Entry& entry);
  void AddPage();
  // Forgets what a page holds, and gives back its room.
  void Empty(int page);
  // The page with room for a picture of that size, emptying one if need be.
  int PageFor(glm::ivec2 size, glm::ivec2& position);
  Entry Add(const Bitmap& bitmap, Vec2 usedSize);
  static bool Place(Page& page, glm::ivec2 size, glm::ivec2& position);

  std::unordered_map<Key, Entry, KeyHash> m_entries;
  std::vector<Page> m_pages;
  std::vector<Upload> m_uploads;
  std::int64_t m_frame = 1;
  std::int64_t m_rasterisedPixels = 0;
  std::int64_t m_firstPicturePixels = 0;
  std::int64_t m_pixelsThisFrame = 0;
  bool m_deferredThisFrame = false;
  bool m_settled = true;
};

}  // namespace pebblor
