/*
 * Opens the same font file in two libraries: HarfBuzz chooses and places glyphs, and FreeType
 * draws them. Both number glyphs alike, so an id from Shape can go straight to Rasterize. Shape
 * works in ems, independent of size, while Rasterize takes pixels. Drawing changes the size, glyph
 * slot and stroker held in the handles, although it is const, so one Face must not draw on two
 * threads at once.
 */
#include "platform/text/Face.h"

#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace pebblor {
namespace {

// Twice the columns keep a glyph sharp wherever it falls between two pixels, so letters can be evenly spaced.
constexpr int kColumnsPerPixel = 2;
constexpr FT_Fixed kFixedOne = 0x10000;

// FreeType counts in 64ths of a pixel: 12.5 becomes 800.
FT_F26Dot6 ToSubpixels(float pixels) { return std::lround(pixels * 64); }

Face::Picture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  const glm::ivec2 size(coverage.width, coverage.rows);
  // A space has no coverage and gives an empty picture, without a rim.
  if (size.x == 0 || size.y == 0) return {};

  // Two columns and one row, which is one pixel on each side.
  const glm::ivec2 rim(kColumnsPerPixel, 1);
  Face::Picture picture{Bitmap(size + 2 * rim), {}};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      picture.bitmap.At(x + rim.x, y + rim.y) = Bitmap::Pixel(coverage.buffer[y * coverage.pitch + x]);
    }
  }
  // FreeType gives the top edge above the baseline, so the height is taken off to reach the
  // bottom. With left 3, top 10 and 8 by 12 samples, the corner is (1, -3) and the bounds run from
  // (0.5, -3) to (6.5, 11).
  const glm::ivec2 corner = glm::ivec2(glyph.left, glyph.top - size.y) - rim;
  const Vec2 perPixel(kColumnsPerPixel, 1);
  picture.bounds = {Vec2(corner) / perPixel, Vec2(corner + picture.bitmap.size) / perPixel};
  return picture;
}

}  // namespace

struct Face::Handles {
  ~Handles() {
    hb_font_destroy(font);
    // The stroker comes from the library, so it has to go first.
    if (stroker) FT_Stroker_Done(stroker);
    if (library) FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  // Ends with the library.
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  hb_font_t* font = nullptr;
};

std::unique_ptr<Face> Face::Open(const std::string& file, int index) {
  auto handles = std::make_unique<Handles>();
  // FreeType returns zero on success, so the chain stops at the first failure, and the handles
  // free whatever was made by then.
  if (FT_Init_FreeType(&handles->library) || FT_New_Face(handles->library, file.c_str(), index, &handles->face) ||
      !FT_IS_SCALABLE(handles->face) || FT_Stroker_New(handles->library, &handles->stroker)) {
    return nullptr;
  }
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, index);
  handles->font = hb_font_create(face);
  // The font keeps its face and the face its blob, so the local references can go.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return std::unique_ptr<Face>(new Face(std::move(handles)));
}

Face::Face(std::unique_ptr<Handles> handles) : m_handles(std::move(handles)) {}

Face::~Face() = default;

bool Face::Has(char32_t character) const {
  hb_codepoint_t glyph = kMissingGlyph;
  return hb_font_get_nominal_glyph(m_handles->font, character, &glyph);
}

std::vector<Face::Glyph> Face::Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                     std::string_view language) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_t* buffer = owner.get();
  // Passing the whole text lets its neighbours influence the shaping, and makes clusters count
  // from the start of the text, not from `begin`.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()), begin,
                      static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
  // Fills in only what is still unset, which here is the script.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(m_handles->font, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // An unscaled HarfBuzz font measures in font units: an advance of 600 with 1000 units per em
  // gives 0.6.
  const float em = m_handles->face->units_per_EM;
  std::vector<Glyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    const hb_glyph_position_t& at = positions[i];
    glyphs[i] = {infos[i].codepoint, infos[i].cluster, at.x_advance / em, Vec2(at.x_offset, at.y_offset) / em};
  }
  return glyphs;
}

Face::Picture Face::Rasterize(std::uint32_t glyph, float size, float grow) const {
  FT_Face face = m_handles->face;
  FT_Glyph shape = nullptr;
  // Zero resolution means 72 dpi, where a point is a pixel. The stroker needs an outline, so
  // embedded bitmaps are refused.
  if (FT_Set_Char_Size(face, 0, ToSubpixels(size), 0, 0) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape)) {
    return {};
  }
  // Growing comes before widening; the other way round, the outline would be half as thick
  // sideways as it is upwards.
  if (grow > 0) {
    FT_Stroker_Set(m_handles->stroker, ToSubpixels(grow), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, m_handles->stroker, /*inside=*/false, /*destroy=*/true);
  }
  FT_Matrix widen{kColumnsPerPixel * kFixedOne, 0, 0, kFixedOne};
  FT_Glyph_Transform(shape, &widen, nullptr);

  Picture picture;
  // On success the bitmap replaces the outline in `shape`, and on failure the outline stays, so
  // one release below serves both.
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
    picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return picture;
}

}  // namespace pebblor
