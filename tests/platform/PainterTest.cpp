/*
 * Checks what the painter draws for a canvas and how its atlas rations the pictures it rasterises.
 * The fixture builds a canvas from Lua, paints it and adds up the areas of the triangles, so
 * drawing is judged by geometry, vertex colours and batches instead of screen pixels. The atlas
 * tests ask for the sprites of a frame with Get and end the frame with Trim. TakeUploads hands
 * over what was rasterised since its last call, so tests also call it just to drop earlier
 * uploads.
 */
#include <vector>

#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PaintCanvas.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Sprite.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

class PainterTest : public EngineTest {
 protected:
  // Has to come before Paint, which follows the canvas pointer set here. A later call points it at
  // the new canvas, so the earlier one is no longer painted.
  Node& Show(std::string_view children) {
    m_canvas = Build(fmt::format("return {{ 'Canvas', Rect = {{}}, Canvas = {{}}, {} }}", children));
    Frames();
    return *m_canvas;
  }

  // The square pixels that one painting covers.
  float Paint() {
    painter.Clear();
    PaintScreenCanvas(*m_canvas->GetComponent<Canvas>(), painter);
    const auto corner = [&](std::size_t i) { return painter.Vertices()[painter.Indices()[i]].position; };
    float area = 0;
    for (std::size_t i = 0; i < painter.Indices().size(); i += 3) {
      // Half the cross product's length is a triangle's area. Overlapping triangles count twice,
      // so a shadow adds to the sum even where its image covers it.
      area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
    }
    return area;
  }

  Painter painter;

 private:
  Node* m_canvas = nullptr;
};

TEST_F(PainterTest, FillsShowTheirShare) {
  for (const char* fill : {"horizontal", "vertical", "radial"}) {
    auto& image = Show(fmt::format("{{ 'Bar', Rect = {{}}, Image = {{ fill = '{}' }} }}", fill)).Get<Image>("Bar");
    for (const float amount : {0.f, 0.25f, 0.625f, 1.f}) {
      image.SetFillAmount(amount);
      // A Rect without a size is 100 by 100, so an amount of 0.25 covers 2500 square pixels.
      EXPECT_NEAR(Paint(), amount * 100 * 100, 1) << fill;
    }
  }
}

TEST_F(PainterTest, MasksAndFadesReachTheChildrenWithinOneBatch) {
  Show(R"({ "List", Rect = {}, RectMask = {}, CanvasGroup = { alpha = 0.5 },
            { "Half", Rect = { pos = { 50, 0 } }, Image = { sprite = "Atlas/UI/Icon_gold" } },
            { "Outside", Rect = { pos = { 0, 300 } }, Text = { text = "Hidden" } } },
          { "Free", Rect = { pos = { 0, 300 } }, Image = {}, Shadow = {} })");
  // The mask leaves half of the shifted icon and nothing of the text; the free image and its
  // shadow add one whole square each, which makes 2.5.
  EXPECT_NEAR(Paint(), 2.5f * 100 * 100, 1);
  EXPECT_EQ(painter.Batches().size(), 1);
  // The faded icon is painted first: 0.5 * 255 is 127.5, which rounds up to 128. The free image
  // comes last and lies outside the group, so it stays opaque.
  EXPECT_EQ(painter.Vertices().front().color.a, 128);
  EXPECT_EQ(painter.Vertices().back().color.a, 255);
}

// Just under half a step rounds down, so a fade that has all but ended draws nothing.
TEST_F(PainterTest, ColourBytesAreTheNearestToTheirShare) {
  // The first two lie on either side of 0.5 / 255: times 255 they give about 0.49999997 and
  // 0.50000005.
  const std::pair<const char*, int> cases[] = {{"0.0019607842", 0}, {"0.0019607845", 1}, {"0.5", 128}, {"1", 255}};
  for (const auto& [alpha, expected] : cases) {
    Show(fmt::format(
        "{{ 'Fade', Rect = {{}}, CanvasGroup = {{ alpha = {} }}, {{ 'Fill', Rect = {{}}, Image = {{}} }} }}", alpha));
    Paint();
    // A fully clear polygon is left out.
    EXPECT_EQ(painter.Vertices().empty() ? 0 : painter.Vertices().front().color.a, expected) << alpha;
  }
}

TEST_F(PainterTest, APopAnimationRasterisesTwoSizes) {
  Node& icon = Show(R"({ "Icon", Rect = {}, Image = { sprite = "Atlas/UI/Icon_gold" } })").Get("Icon");
  painter.GetAtlas().TakeUploads();
  for (int step = 0; step <= 60; ++step) {
    // The scale runs from 0 to 1.2 in 61 paintings. Two uploads for all of them means that most
    // sizes are drawn by stretching a picture that is already there.
    icon.SetLocalScale(step / 50.f);
    Paint();
  }
  EXPECT_EQ(painter.GetAtlas().TakeUploads().size(), 2);
}

// The widths of the pictures rasterised since the last call.
std::vector<int> Rasterised(Atlas& atlas) {
  std::vector<int> widths;
  for (const Atlas::Upload& upload : atlas.TakeUploads()) {
    // What is uploaded to a page's origin is not counted as a picture. A bitmap is two texels
    // wider than its picture, so one of 402 is listed as 400.
    if (upload.position != glm::ivec2(0)) widths.push_back(upload.bitmap.size.x - 2);
  }
  return widths;
}

TEST_F(PainterTest, AFullAtlasEmptiesThePageLeftUnusedLongest) {
  const Sprite sprite("Blank", R"(<svg width="8" height="8"></svg>)");
  Atlas& atlas = painter.GetAtlas();
  // Each fills most of a page, and is the one picture of its frame.
  const auto frame = [&](float width) {
    // The width is part of what identifies a picture: 1100 and 1101 of the same sprite are kept
    // apart and land on different pages.
    const int page = atlas.Get(sprite, width).page;
    atlas.Trim();
    return page;
  };
  EXPECT_EQ(frame(1100), 0);
  EXPECT_EQ(frame(1101), 1);
  EXPECT_EQ(frame(1100), 0);
  atlas.TakeUploads();
  // Page 0 was used in the frame before, so page 1 is emptied and 1101 is lost with it. The 1100
  // on page 0 survives, as the single upload below shows.
  EXPECT_EQ(frame(1102), 1);
  EXPECT_EQ(frame(1100), 0);
  EXPECT_EQ(Rasterised(atlas), std::vector{1102});
  EXPECT_EQ(frame(1101), 1);
  EXPECT_EQ(Rasterised(atlas), std::vector{1101});
  EXPECT_EQ(atlas.PageCount(), Atlas::kUsualPageCount);
}

// A frame that shows more than the usual pages hold gets another page. At 60 frames a second, it is given back once it
// has gone unused for some seconds, though not after only one.
TEST_F(PainterTest, TheAtlasGrowsForAFrameThatNeedsMoreAndGivesTheSparePageBackWhenIdle) {
  const Sprite first("First", R"(<svg width="8" height="8"></svg>)");
  const Sprite second("Second", R"(<svg width="8" height="8"></svg>)");
  const Sprite third("Third", R"(<svg width="8" height="8"></svg>)");
  Atlas& atlas = painter.GetAtlas();
  // Each fills most of a page, and a frame rasterises one at most, as its share allows.
  const auto frame = [&](std::initializer_list<const Sprite*> sprites) {
    std::vector<int> pages;
    for (const Sprite* sprite : sprites) pages.push_back(atlas.Get(*sprite, 1100).page);
    atlas.Trim();
    return pages;
  };
  // These two frames fill the usual pages one picture at a time, so that the next frame has just
  // the third left to rasterise.
  frame({&first});
  frame({&second});
  EXPECT_EQ(frame({&first, &second, &third}), (std::vector{0, 1, 2}));
  atlas.TakeUploads();
  // One second without the third sprite: its page stays, and showing it again rasterises nothing.
  for (int idle = 0; idle < 60; ++idle) frame({&first, &second});
  EXPECT_EQ(atlas.PageCount(), 3);
  EXPECT_EQ(frame({&first, &second, &third}), (std::vector{0, 1, 2}));
  EXPECT_EQ(Rasterised(atlas), std::vector<int>{});
  // Ten seconds: the spare page has been given back, so the third sprite has to be rasterised
  // anew.
  for (int idle = 0; idle < 600; ++idle) frame({&first, &second});
  EXPECT_EQ(atlas.PageCount(), Atlas::kUsualPageCount);
  EXPECT_EQ(frame({&first, &second, &third}), (std::vector{0, 1, 2}));
  EXPECT_EQ(Rasterised(atlas), std::vector{1100});
}

TEST_F(PainterTest, AFrameRasterisesItsShareAndShowsTheRestFromStandInsUntilLaterFrames) {
  const Sprite first("First", R"(<svg width="8" height="8"></svg>)");
  const Sprite second("Second", R"(<svg width="8" height="8"></svg>)");
  const Sprite third("Third", R"(<svg width="8" height="8"></svg>)");
  Atlas& atlas = painter.GetAtlas();
  atlas.TakeUploads();
  const auto frame = [&] {
    for (const Sprite* sprite : {&first, &second, &third}) atlas.Get(*sprite, 400);
    atlas.Trim();
    return Rasterised(atlas);
  };
  EXPECT_EQ(frame(), (std::vector{400, 100, 100}));
  EXPECT_EQ(frame(), std::vector{400});
  EXPECT_EQ(frame(), std::vector{400});
  EXPECT_EQ(frame(), std::vector<int>{});
  EXPECT_EQ(atlas.RasterisedPixels(), 3 * 400 * 400 + 2 * 100 * 100);
}

TEST_F(PainterTest, ASoftSpriteIsRasterisedNoWiderThanItsDetail) {
  const Sprite glow("Glow", R"(<svg width="128" height="64" data-detail="96"></svg>)");
  Atlas& atlas = painter.GetAtlas();
  atlas.TakeUploads();
  const Rect uv = atlas.Get(glow, 1000).uv;
  atlas.Get(glow, 500);
  atlas.Get(glow, 50);
  // 1000 is cut to the detail of 96, and 500 finds that same picture. 50 is below the detail, so
  // it gets a picture of its own.
  EXPECT_EQ(Rasterised(atlas), (std::vector{96, 50}));
  // The whole picture, to be stretched.
  EXPECT_FLOAT_EQ((uv.max.x - uv.min.x) * Atlas::kPageSize, 96);
  EXPECT_THROW(Sprite("Bad", R"(<svg width="8" height="8" data-detail="0"/>)"), ContentError);
}

TEST_F(PainterTest, SpritesStateTheirSizeAndBorder) {
  // The stroke-width stands first so that a search for a bare "width" inside it would be caught.
  // The border reads left, top, right, bottom.
  const Sprite sprite("Kit/Tab", R"(<svg stroke-width="9" width="64" height="48" data-border="1 2 3 4"/>)");
  EXPECT_EQ(sprite.Size(), Vec2(64, 48));
  EXPECT_EQ(sprite.GetBorder().bottomLeft, Vec2(1, 4));
  EXPECT_EQ(sprite.GetBorder().topRight, Vec2(3, 2));
  // An empty text, a missing height and a border of a single number are refused.
  for (const char* svg : {"", R"(<svg width="8"/>)", R"(<svg width="8" height="8" data-border="5"/>)"}) {
    EXPECT_THROW(Sprite("Bad", svg), ContentError) << svg;
  }
}

}  // namespace
}  // namespace pebblor
