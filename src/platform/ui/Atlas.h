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
// takes the new ones before drawing.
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

  // Once a frame: starts afresh when it has grown too large. Entries are valid until the next call.
  void Trim();

  static Entry White();
  // Lengths are pixels. A sprite larger than a page is reduced to fit.
  const Entry& Get(const Sprite& sprite, float width);
  const Entry& Get(const Face& face, std::uint32_t glyph, float size, float grow);

  int PageCount() const { return static_cast<int>(m_pages.size()); }
  std::vector<Upload> TakeUploads() { return std::exchange(m_uploads, {}); }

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
  using Page = std::vector<Shelf>;

  void AddPage();
  Entry Add(const Bitmap& bitmap, Vec2 usedSize);
  static bool Place(Page& page, glm::ivec2 size, glm::ivec2& position);

  std::unordered_map<Key, Entry, KeyHash> m_entries;
  std::vector<Page> m_pages;
  std::vector<Upload> m_uploads;
  int m_pageLimit;
  bool m_justCleared = false;
};

}  // namespace pebblor
