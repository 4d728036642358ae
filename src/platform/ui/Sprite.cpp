/*
 * Reads sprites from SVG files, keeps them by path and turns them into bitmaps of a wanted width.
 * The constructor looks only at the root element, for size, border and detail, and throws
 * ContentError on bad values, which Read logs and turns into null. The SVG text stays in the
 * sprite, because Rasterize parses it again for each width asked for.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

#include <SDL_image.h>

#include "platform/base/Bitmap.h"
#include "platform/base/Log.h"
#include "platform/content/Resources.h"
#include "platform/core/Registry.h"

namespace pebblor {
namespace {

// The sprites are owned through pointers, so the address that Load returns stays good as the map
// grows. std::less<> lets find take a string_view without making a string.
struct LoadedSprites {
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> byPath;
};

std::string_view RootElement(std::string_view svg) {
  const std::size_t begin = svg.find("<svg");
  if (begin == std::string_view::npos) throw ContentError("there is no <svg> element");
  // Ends before the first '>', so attributes of the elements inside cannot be taken for the
  // root's.
  return svg.substr(begin, svg.find('>', begin) - begin);
}

// Nothing for a missing attribute.
std::vector<float> Numbers(std::string_view element, std::string_view attribute) {
  // The leading space keeps "width" from matching the end of a longer name such as "stroke-width".
  const std::string start = fmt::format(" {}=\"", attribute);
  const std::size_t at = element.find(start);
  if (at == std::string_view::npos) return {};
  std::string_view value = element.substr(at + start.size());
  value = value.substr(0, value.find('"'));

  std::vector<float> numbers;
  for (const char *next = value.data(), *end = next + value.size(); next != end;) {
    const auto result = std::from_chars(next, end, numbers.emplace_back());
    // Negated so that NaN fails as well as a negative number. A unit is refused too: "32px" gives
    // 32, and then "px" fails as the next number.
    if (result.ec != std::errc() || !(numbers.back() >= 0)) throw ContentError(fmt::format("bad {}", attribute));
    for (next = result.ptr; next != end && *next == ' ';) ++next;
  }
  return numbers;
}

float Length(std::string_view element, std::string_view attribute) {
  // A missing attribute gives an empty list, and so fails the count here like a list of two.
  const std::vector<float> numbers = Numbers(element, attribute);
  if (numbers.size() != 1 || numbers[0] < 1) throw ContentError(fmt::format("the root needs a {}", attribute));
  return numbers[0];
}

Sprite::Border ParseBorder(std::string_view element) {
  const std::vector<float> sides = Numbers(element, "data-border");
  if (sides.empty()) return {};
  if (sides.size() == 1) return {Vec2(sides[0]), Vec2(sides[0])};
  // The file's order is left, top, right, bottom: "10 20 30 40" gives bottomLeft {10, 40} and
  // topRight {30, 20}.
  if (sides.size() == 4) return {{sides[0], sides[3]}, {sides[2], sides[1]}};
  throw ContentError("data-border takes one number or four");
}

std::unique_ptr<Sprite> Read(std::string_view path) {
  std::optional<std::string> svg = Resources::ReadFile(fmt::format("{}.svg", path));
  if (!svg) return nullptr;
  try {
    return std::make_unique<Sprite>(std::string(path), std::move(*svg));
  } catch (const ContentError& error) {
    Log::Error("{}.svg: {}", path, error.what());
    return nullptr;
  }
}

}  // namespace

const Sprite* Sprite::Load(std::string_view path) {
  auto& sprites = Registry::Get<LoadedSprites>().byPath;
  auto found = sprites.find(path);
  // A null is stored as well, so a missing or malformed file is read, and logged, once and not on
  // every call.
  if (found == sprites.end()) found = sprites.emplace(path, Read(path)).first;
  return found->second.get();
}

Sprite::Sprite(std::string path, std::string svg) : m_path(std::move(path)), m_svg(std::move(svg)) {
  std::string root(RootElement(m_svg));
  // Numbers looks for a space before the name, so an attribute that starts a line is found only
  // after this. It works on a copy; m_svg keeps its line breaks.
  std::ranges::replace(root, '\n', ' ');
  m_size = {Length(root, "width"), Length(root, "height")};
  m_border = ParseBorder(root);
  // Optional, but once given it must be a single number of at least 1, as Length demands.
  if (!Numbers(root, "data-detail").empty()) m_detail = Length(root, "data-detail");
  // Opposite borders may meet but not overlap: a width of 96 takes 32 on both sides and leaves 32
  // to stretch.
  if (glm::any(glm::greaterThan(m_border.bottomLeft + m_border.topRight, m_size))) {
    throw ContentError("data-border is larger than the picture");
  }
}

// Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
std::string_view Sprite::Name() const { return std::string_view(m_path).substr(m_path.rfind('/') + 1); }

Bitmap Sprite::Rasterize(int width) const {
  // The stream reads m_svg in place without copying it, and the loader does not close it, hence
  // the SDL_RWclose below. A height of 0 makes the loader keep the picture's proportions.
  SDL_RWops* source = SDL_RWFromConstMem(m_svg.data(), static_cast<int>(m_svg.size()));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(source, width, 0),
                                                                         SDL_FreeSurface);
  SDL_RWclose(source);
  if (!surface) {
    Log::Error("{}.svg: {}", m_path, IMG_GetError());
    return {};
  }

  Bitmap bitmap({surface->w, surface->h});
  for (int y = 0; y < bitmap.size.y; ++y) {
    // Rows are stepped by pitch, in bytes, since a surface may pad its rows beyond four bytes a
    // pixel.
    const std::uint8_t* rgba = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < bitmap.size.x; ++x, rgba += 4) {
      // Multiplies the colour by its alpha: red 200 at alpha 128 becomes 200 * 128 / 255 = 100,
      // while the 255 in the last place becomes the alpha itself, 128.
      bitmap.At(x, y) = glm::ivec4(rgba[0], rgba[1], rgba[2], 255) * int{rgba[3]} / 255;
    }
  }
  return bitmap;
}

}  // namespace pebblor
