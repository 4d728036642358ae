#pragma once

#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace pebblor {

class Props;

// How a surface is coloured, on top of the colours of its solids. A file in data/Material/ returns these values:
//
//   color      "#RRGGBB", or "#RRGGBBAA" for a translucent surface
//   tint       what the colour does: "multiply" (the default), "paint" (replaces the colour of solids marked `paint`)
//              or "cover" (replaces every colour)
//   glow       0 to 1: how far it ignores light and shadow. `unlit = true` is a glow of 1
//   pattern    "stripes", "chevrons", "water" or "foam", drawn in the colour `accent`
//   tile       the length of one tile of the pattern, along z or along a ribbon; `stripes` is how many a tile has
//   scroll     tiles a second that the pattern moves by itself
//   grey       true draws an interface image without its colours
class Material {
 public:
  enum class Tint { Multiply, Paint, Cover };
  enum class Pattern { None, Stripes, Chevrons, Water, Foam };

  Material() = default;
  explicit Material(const Props& props);

  // The material in `path`.lua, like "Material/UI_Gray", shared by all who load it until the engine ends. Null when
  // there is none; a mistake in the file is logged too.
  static Material* Load(std::string_view path);
  // For a value in a template. Throws ContentError when there is none.
  static Material& Require(std::string_view path);
  // Leaves the solids' colours as they are.
  static const Material& Plain();

  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  // In tiles. A growing y moves the pattern forwards.
  Vec2 TextureOffset() const { return m_textureOffset; }
  void SetTextureOffset(Vec2 offset) { m_textureOffset = offset; }

  bool IsGrey() const { return m_grey; }
  Tint GetTint() const { return m_tint; }
  float Glow() const { return m_glow; }
  Pattern GetPattern() const { return m_pattern; }
  Color Accent() const { return m_accent; }
  float Tile() const { return m_tile; }
  int Stripes() const { return m_stripes; }
  float Scroll() const { return m_scroll; }

 private:
  Color m_color;
  Color m_accent;
  Vec2 m_textureOffset{0};
  Tint m_tint = Tint::Multiply;
  Pattern m_pattern = Pattern::None;
  float m_glow = 0;
  float m_tile = 1;
  float m_scroll = 0;
  int m_stripes = 1;
  bool m_grey = false;
};

}  // namespace pebblor
