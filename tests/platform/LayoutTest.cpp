/*
 * Builds interface trees from Lua text and compares screen points and sizes with positions worked
 * out from anchors, pivots and spacing. The numbers fit a screen of 750 by 1334, on which one
 * interface unit is one pixel until a test resizes it. Layout groups are settled by running
 * frames, so changes to them are checked after Frames.
 */
#include "platform/core/Node.h"
#include "platform/input/Picking.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

class LayoutTest : public EngineTest {
 protected:
  static Vec2 Point(const Node& node) { return glm::round(Picking::ScreenPointOf(node).value()); }
  static Vec2 SizeOf(const Node& node) { return glm::round(node.Get<RectTransform>("").Size()); }

  Node& canvas = *Build("return { 'Canvas', Canvas = {} }");
};

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreen) {
  Node& bar = *Build(R"(return { "Bar", Rect = { anchor = { 0, 1, 1, 1 }, pivot = { 0.5, 1 }, size = { -50, 100 } },
    { "End", Rect = { anchor = { 1, 0.5 }, pos = { -40, 0 } } } })",
                     &canvas);
  // The bar is 50 narrower than the screen and centred, so its right edge is at 725 and End lies
  // 40 to the left. Its top is at 1334 and its middle 50 lower.
  EXPECT_EQ(Point(bar.Get("End")), Vec2(685, 1284));

  engine->SetScreenSize({1500, 2000});
  Frames();
  EXPECT_EQ(SizeOf(bar), Vec2(700, 100));
  // Matching the width gives a scale of 2 and an interface of 750 by 1000, so End is at (685 * 2,
  // 950 * 2).
  EXPECT_EQ(Point(bar.Get("End")), Vec2(1370, 1900));
  EXPECT_NEAR(bar.Position().y, Canvas::kInterfaceHalfHeight, 1e-4);

  canvas.GetComponent<Canvas>()->SetMatch(1);
  // Matching the height gives a scale of 2000 / 1334, hence a width of 1000.5, less 50.
  EXPECT_NEAR(bar.GetComponent<RectTransform>()->Size().x, 950.5f, 0.01);
}

TEST_F(LayoutTest, AnchoredPositionAgreesWithMovesCopiesAndNewParents) {
  Node& panel = *Build("return { 'Panel', Rect = { size = 200 } }", &canvas);
  Node& mark = *Build("return { 'Mark', Rect = { anchor = { 0, 0 } } }", &canvas);
  const auto& rect = *mark.GetComponent<RectTransform>();

  mark.SetPosition(Canvas::ScreenToInterface({30, 40}));
  EXPECT_EQ(glm::round(rect.AnchoredPosition()), Vec2(30, 40));
  // A copy keeps its anchored position, now counted from the panel's lower left corner at (275,
  // 567).
  EXPECT_EQ(Point(mark.Clone(&panel)), Vec2(305, 607));

  mark.SetParent(&panel, Keep::Local);
  EXPECT_EQ(Point(mark), Vec2(305, 607));
  // Keeping the world place instead means the anchored position is worked out anew.
  mark.SetParent(&canvas, Keep::World);
  EXPECT_EQ(glm::round(rect.AnchoredPosition()), Vec2(305, 607));
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAndStandWhileDisabled) {
  Node& list = *Build(R"(
    local function cell(name) return { name, Rect = {} } end
    return { "List", Rect = { anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, size = { 230, 0 } },
      VerticalLayout = { spacing = 10, padding = { 0, 20, 0, 5 } }, SizeFitter = { height = true },
      { "Links", Rect = { loose = true } },
      { "Row", Rect = { size = { 0, 100 } }, HorizontalLayout = { spacing = 20 }, SizeFitter = { width = true },
        cell("A"), cell("B") },
      { "Grid", Rect = { anchor = { 0, 1, 1, 1 }, size = 0 }, GridLayout = { cell = { 110, 50 }, spacing = 10 },
        SizeFitter = { height = true }, cell("C"), cell("D"), cell("E") } })",
                      &canvas);
  Frames();
  // Row 100, spacing 10, Grid 50 + 10 + 50 and padding 20 + 5 make 245. Links is loose and takes
  // no room.
  EXPECT_EQ(SizeOf(list), Vec2(230, 245));
  EXPECT_EQ(Point(list.Get("Row/B")), Vec2(435, 1264));
  EXPECT_EQ(Point(list.Get("Grid/E")), Vec2(315, 1119));

  auto& layout = *list.GetComponent<VerticalLayout>();
  layout.SetEnabled(false);
  list.Get("Row").SetActive(false);
  Frames();
  // With the layout off, the gap left by Row stays; once on again, Grid rises by 110, the height
  // of Row and one spacing.
  EXPECT_EQ(Point(list.Get("Grid/E")), Vec2(315, 1119));
  layout.SetEnabled(true);
  Frames();
  EXPECT_EQ(Point(list.Get("Grid/E")), Vec2(315, 1229));
}

}  // namespace
}  // namespace pebblor
