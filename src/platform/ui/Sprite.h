#pragma once

#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace pebblor {

struct Bitmap;

// A picture from an SVG file of paths, strokes and gradients. The root element gives its size in canvas units, and may
// give a nine-slice border: one number, or four for left, top, right and bottom. A soft picture, as a glow, may say
// how many pixels wide hold all its detail: it is never rasterised wider, however large it is shown, but stretched.
//
//   <svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96" data-border="32">
//   <svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128" data-detail="256">
class Sprite {
 public:
  // How far in from each edge the part that stretches begins.
  struct Border {
    Vec2 bottomLeft{0};
    Vec2 topRight{0};
  };

  // The sprite in data/`path`.svg, like "Atlas/UI/Icon_gold", kept until the engine ends. Null when the file is
  // missing, which is not logged, or malformed, which is.
  static const Sprite* Load(std::string_view path);

  // Throws ContentError when the root element is malformed.
  Sprite(std::string path, std::string svg);

  // The last part of the path.
  std::string_view Name() const;
  Vec2 Size() const { return m_size; }
  const Border& GetBorder() const { return m_border; }
  bool IsSliced() const { return m_border.bottomLeft + m_border.topRight != Vec2(0); }
  // The widest raster worth making, in pixels; 0 when there is no such bound.
  float Detail() const { return m_detail; }

  // `width` is in pixels; the height follows, rounded up.
  Bitmap Rasterize(int width) const;

 private:
  std::string m_path;
  std::string m_svg;
  Vec2 m_size{0};
  Border m_border;
  float m_detail = 0;
};

}  // namespace pebblor
