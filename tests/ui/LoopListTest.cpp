/*
 * Drives a scrolling list of 50 entries by moving its content or jumping to an entry, then checks
 * which cells were drawn and whether their content was made anew or reused. The fixture's callback
 * notes the index of each drawn cell in a shared record, which is emptied once the first sight is
 * drawn, so a test sees only its own draws.
 */
#include <gmock/gmock.h>

#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "ui/widgets/QelUILoopList.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

// One column of cells 100 high in a view 300 high. The template has no size of its own.
class LoopListTest : public EngineTest {
 protected:
  LoopListTest() {
    list.Init(view.Get<RectTransform>("List/Item"));
    list.InitMsg([this](QelUILoopListCellView& cell) { drawn.push_back(list.IndexOf(cell)); });
    list.ShowList(50);
    Frames(2);
    drawn.clear();
  }

  void ScrollBy(float offset) {
    view.Get<RectTransform>("List").SetAnchoredPosition({0, offset});
    Frames();
  }

  Node& view = *Build(R"(return { "View", Rect = { size = { 100, 300 } }, ScrollView = {},
    { "List", Rect = { anchor = { 0.5, 1 }, pivot = { 0.5, 1 } }, SizeFitter = { height = true },
      GridLayout = { cell = { 100, 100 }, columns = 1 }, { "Item", Rect = { size = { 0, 0 } } } } })");
  // Must stay below the view, because its initialiser adds the component to that node.
  QelUILoopList& list = view.AddComponent<QelUILoopList>();
  std::vector<int> drawn;
};

TEST_F(LoopListTest, ContentStaysUntilItsCellIs75BeyondTheEdge) {
  const QelUILoopListCellView& first = *list.InUseCellList().front();
  // The distance counts from the cell's centre, 50 below its top. At 124 the view ends at 424, so
  // entry 4, with its centre at 450, has content too.
  ScrollBy(50 + 74);
  ASSERT_NE(first.Child(), nullptr);
  EXPECT_EQ(first.Child()->Get<RectTransform>("").Size(), Vec2(100));
  EXPECT_THAT(drawn, ElementsAre(4)) << "scrolling draws only what comes into sight";

  ScrollBy(50 + 75);
  EXPECT_EQ(first.Child(), nullptr);
}

TEST_F(LoopListTest, AJumpInEitherDirectionReusesTheContent) {
  for (const int entry : {49, 0}) {
    view.Get<ScrollView>("").ScrollTo(list.InUseCellList()[entry]->GetRect());
    Frames();
  }
  // At the end the view spans 4700 to 5000. Entry 46 has its centre at 4650, only 50 outside, so
  // four entries are drawn, not three.
  EXPECT_THAT(drawn, ElementsAre(46, 47, 48, 49, 0, 1, 2, 3));
  EXPECT_EQ(std::ranges::count(view.Descendants(), "Item(Clone)", &Node::Name), 4);
}

TEST_F(LoopListTest, ARecycledCellKeepsItsContentAndComesBackLast) {
  list.ShowList(3);
  QelUILoopListCellView& first = *list.InUseCellList().front();
  const Node* content = first.Child();
  list.RecycleCellView(first);
  list.ShowList(50);

  EXPECT_EQ(list.IndexOf(first), 49);
  EXPECT_EQ(first.Child(), content);
  EXPECT_EQ(first.GetNode().SiblingIndex(), first.GetNode().Parent()->ChildCount() - 1);
}

}  // namespace
}  // namespace pebblor
