/*
 * Checks the research trees both as a drawing and as a process. For the drawing, nodes are brought
 * into one common space and tested for overlap, which shows whether links touch the right cells.
 * For the process, a research is started, refused, shortened, finished or claimed through the
 * windows, and its state is then read from the model. The fixture starts the game past the
 * tutorial, and lookups are for world 1.
 */
#include "model/currency/CurrencyMgr.h"
#include "model/research/ResearchMgr.h"
#include "platform/motion/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameTest.h"
#include "ui/research/ResearchWindow.h"

namespace pebblor {
namespace {

// The first of each tree, and one that takes five minutes.
constexpr int kFirstFactory = 1000;
constexpr int kFirstSand = 2000;
constexpr int kBigBucket = 2003;

class ResearchWindowsTest : public GameTest {
 protected:
  ResearchWindowsTest() { StartPastTutorial(); }

  static ResearchInfo& Research(int index) { return *ResearchMgr::Instance().GetInfo(1, index); }
  void Tap(std::string_view path) { Run(Format("tap {0}\nwait 0.5", path)); }
  std::string Toast() {
    const std::vector<Text*> labels = NodePath::Get("Win_MsgTipWindow").GetComponentsInChildren<Text>();
    // The message is the first label in the tip window. With no label there, this throws instead
    // of returning an empty text.
    return labels.at(0)->GetText();
  }

  // In the list's space, grown by `margin`.
  static Rect Bounds(const Node& node, float margin = 0) {
    // Two opposite corners go through world space into the list's space. They remain the lower and
    // upper corner only while no node is turned or mirrored against the list. A negative margin
    // shrinks the result.
    const Node& list = NodePath::Get("Box_Study01/List");
    const Rect rect = node.Get<RectTransform>("").LocalRect();
    const auto corner = [&](Vec2 point) { return Vec2(list.ToLocal(node.ToWorld(Vec3(point, 0)))); };
    return {corner(rect.min) - margin, corner(rect.max) + margin};
  }
  static bool Overlap(Rect a, Rect b) {
    // Edges that merely touch do not count: 0 to 10 and 10 to 20 fail on 10 < 10. Callers that
    // look for contact must therefore grow one of the areas.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
  static auto CellsUnder(Rect area) {
    return std::ranges::count_if(NodePath::FindAll("Step/cell"),
                                 [area](const Node* cell) { return Overlap(Bounds(*cell), area); });
  }
};

TEST_F(ResearchWindowsTest, LinksMeetTheirTwoCellsAndCrossNone) {
  Tap("Btn_study");
  for (const ResearchArea area : {ResearchArea::Factory, ResearchArea::Sand}) {
    Tap(Format("Win_ResearchWindow/Root/bg/{0}", EnumName(area)));
    std::ptrdiff_t conditions = 0;
    for (const RefResearch& row : RefResearch::Rows()) {
      // Each condition of a research stands for one link, so their sum is the number of links the
      // tree must draw.
      if (row.researchArea == area) conditions += std::ssize(Research(row.index).ConditionsList());
    }
    const std::vector<Node*> links = NodePath::FindAll("Links/ResearchLink");
    EXPECT_EQ(std::ssize(links), conditions);
    for (const Node* link : links) {
      const Node& line = link->Get("line");
      EXPECT_EQ(CellsUnder(Bounds(line)), 0);
      for (const Node* stub : {&link->Get("out"), &link->Get("in")}) {
        // Grown by 1, a stub must reach exactly one cell, and shrunk by 1 it must reach none.
        // Together this means that it ends at the cell's edge, within 1 either way.
        EXPECT_EQ(CellsUnder(Bounds(*stub, 1)), 1);
        EXPECT_EQ(CellsUnder(Bounds(*stub, -1)), 0);
        EXPECT_TRUE(Overlap(Bounds(*stub, 1), Bounds(line)));
      }
    }
  }
}

TEST_F(ResearchWindowsTest, ATargetInTheLastStepIsScrolledToAndItsLockRattles) {
  Research(2010).Unlock();
  ResearchWindow::OpenWindow(ResearchArea::Sand, ResearchSkillType::AutoAreaCapacity);
  Run("wait 0.5");
  EXPECT_TRUE(NodePath::Get("Step#7/cell#3/Up01/lock").Get<Animator>("").Enabled());
  // The neighbour's lock must stay still, which shows that only the target was picked out.
  EXPECT_FALSE(NodePath::Get("Step#7/cell#2/Up01/lock").Get<Animator>("").Enabled());
  Tap("Step#7/cell#3/Up01/Icon");
  EXPECT_EQ(Run("text Content/bg/txtDesc"), "The rig lifts 35% more sand.");
  EXPECT_FALSE(IsShown("Btn_Research"));
}

TEST_F(ResearchWindowsTest, OneRunsAtATimeAndIsClaimedWhenItEndsInSight) {
  Tap("Btn_study");
  Tap("Step/cell/Up01/Icon");
  EXPECT_EQ(Run("text Content/bg/txtDesc"), "Truck speed upgrades give 30% more.");
  Tap("Btn_Research");
  EXPECT_EQ(Toast(), "Not much cash");
  // Enough for the first research. The account still has no diamonds, so finishing at once is
  // refused below.
  Run("gold 200");
  Tap("Btn_Research");
  Tap("Btn_FinishNow");
  EXPECT_EQ(Toast(), "Not much diamonds");

  Run("close ResearchUpgradeWindow\nwait 3");
  Tap("Win_ResearchWindow/Root/bg/Factory");
  Tap("Step/cell/Up01/Icon");
  Tap("Btn_Research");
  EXPECT_EQ(Toast(), "The research queue is full");
  // The refused start must leave the state as it was.
  EXPECT_EQ(Research(kFirstFactory).State(), ResearchState::CanUnlock);

  Run("wait 30");
  EXPECT_TRUE(Research(kFirstSand).IsUnlock());
  // The window was opened on the factory research, but when the running one ends it switches to
  // that one, so it can be claimed on the spot.
  EXPECT_EQ(Run("text Content/bg/Text"), "Truck Engine");
  Tap("Btn_finished");
  EXPECT_FALSE(IsOpen("ResearchUpgradeWindow"));
}

TEST_F(ResearchWindowsTest, AnAdvertShortensItAndDiamondsFinishIt) {
  // These come earlier in the tree and have to be unlocked before the bucket can be started.
  for (const int index : {kFirstSand, 2001}) Research(index).Unlock();
  Run("gold 300\ndiamonds 100");
  Tap("Btn_study");
  Tap("Step#3/cell/Up01/Icon");
  // Both taps go in one run with no wait between, so the second lands where the first button was.
  // It must not spend diamonds.
  Run("tap Btn_Research\ntap Btn_FinishNow\nwait 0.5");
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 100) << "a double tap";
  Tap("Btn_Reduce");
  // Sixty of the 300 seconds are only a fifth, so passing 0.6 within this wait proves that the
  // advert cut the time.
  ASSERT_TRUE(WaitUntil([] { return Research(kBigBucket).GetTimeProgress() > 0.6f; }, 60));
  EXPECT_EQ(Run("wait 2\ntext Btn_FinishNow/txtCost"), "8");

  Tap("Btn_FinishNow");
  // The price of 8 read above is taken from 100.
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 92);
  EXPECT_FLOAT_EQ(ResearchMgr::Instance().GetProfit(1, ResearchArea::Sand, ResearchSkillType::ExcavatorCapacity),
                  0.15f);
}

TEST_F(ResearchWindowsTest, OneThatEndedWhileTheGameWasClosedIsClaimedByOpeningTheTree) {
  // Starts the game again, this time with a saved start time for the first factory research.
  // Loading alone must not unlock it, as the next line checks before the tree is opened.
  StartPastTutorial({"1_1000_ResearchTime \"1000\""});
  EXPECT_FALSE(Research(kFirstFactory).IsUnlock());
  Tap("Btn_study");
  EXPECT_TRUE(Research(kFirstFactory).IsUnlock());
  EXPECT_TRUE(IsShown("Btn_finished"));
}

}  // namespace
}  // namespace pebblor
