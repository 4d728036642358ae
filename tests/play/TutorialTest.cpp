/*
 * Drives a running game through its tutorial with a simulated hand, then checks the saved
 * progress, the open windows, the upgrade levels and the missions that follow. Two fixtures first
 * copy the game's data and rewrite the guide template in the copy; this happens while the base
 * constructor's argument is evaluated, so the game starts on the edited data. Reordered pages must
 * still play to the end in the usual order, whereas a missing or unknown page must give a load
 * error and no guide window.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "drive/FingerFollower.h"
#include "framework/GameStateMgr.h"
#include "model/areas/AreaMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/missions/MissionMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/ui/Image.h"
#include "play/GameTest.h"

namespace pebblor {
namespace {

// The limit handed to PlayTutorial; the reordered test also counts it down by one for each Step of
// the player, so there it allows at most 240 steps.
constexpr double kLongestTutorial = 240;

class TutorialTest : public GameTest {
 protected:
  // The body runs once the base has its driver, and waits for the guide so that each test starts
  // with it open. A derived fixture passes its own options to start on other data. EXPECT is used
  // because gtest's ASSERT macros cannot be used in a constructor.
  explicit TutorialTest(EngineOptions options = TestOptions()) : GameTest(std::move(options)) {
    EXPECT_TRUE(WaitUntil([] { return IsOpen("GuideWindow"); }, 30));
  }

  void ExpectFinished() {
    EXPECT_EQ(Run("saved TutorialID"), "2") << "stuck at " << EnumName(TutorialMgr::CurState());
    EXPECT_TRUE(IsOpen("BattleWindow"));
    EXPECT_FALSE(IsOpen("GuideWindow"));
  }

  FingerFollower player{driver.Game(), driver.GetHand()};
};

// No gold is added here, and each level must be exactly 2, so a skipped upgrade fails as surely as
// one taken twice.
TEST_F(TutorialTest, FollowingTheFingerLeadsThroughThreeFreeUpgradesToTheHud) {
  player.PlayTutorial(kLongestTutorial);
  ExpectFinished();
  EXPECT_EQ(BaseAreaMgr::Of(AreaType::Sand).GetData(SandDataType::ExcavatorSpeed)->Lv(), 2);
  EXPECT_EQ(BaseAreaMgr::Of(AreaType::Machine).GetData(MachineDataType::StationCapacity)->Lv(), 2);
  EXPECT_EQ(BaseAreaMgr::Of(AreaType::Office).GetData(OfficeDataType::BrickPrice)->Lv(), 2);
}

// Holding for 0.2 fills the bar to about 0.4, a rate of 2 per second. Draining at that rate takes
// another 0.2, so the bar must be gone after a wait of 0.25.
TEST_F(TutorialTest, TheSpeedBarDrainsAsFastAsItFilled) {
  Run("wait 0.5\n tap Hints/Welcome");
  ASSERT_TRUE(WaitUntil([] { return IsShown("Btn_AddSpeed/Click"); }, 30));
  Run("hold Btn_AddSpeed 0.2");
  EXPECT_FALSE(IsShown("Btn_AddSpeed/Click"));
  EXPECT_NEAR(NodePath::Get("SpeedSlider").Get<Image>("slider").FillAmount(), 0.4, 0.05);
  Run("wait 0.25");
  EXPECT_FALSE(IsShown("SpeedSlider"));
}

TEST_F(TutorialTest, StrayTapsAndAbsencesNeverLeaveItStuck) {
  // An irrational step spreads the taps evenly over the screen.
  constexpr Vec2 kStride{0.7549f, 0.5698f};
  // Round 1 taps at about (0.75, 0.57) of the screen, round 2 at (0.51, 0.14), since fract drops
  // the whole part. The loop ends early if the strays and steps finish the tutorial.
  for (int round = 0; round < 100 && TutorialMgr::InBaseTutorial(); ++round) {
    const Vec2 point = glm::fract(kStride * static_cast<float>(round)) * Screen::Size();
    driver.GetHand().Tap(point);
    driver.GetHand().Tap(point);
    driver.GetHand().Drag(point, point + Vec2(0, 300));
    // Round 0 counts too, so the first absence comes before the player has taken a step; 100
    // rounds hold at most 15 of them.
    if (round % 7 == 0) Run("away 600");
    player.Step();
  }
  player.PlayTutorial(kLongestTutorial);
  ExpectFinished();
}

// The first three mission groups are guided; then the manager tutorial takes over, with the free chest.
TEST_F(TutorialTest, MissionsClaimedFromTheirListHandOverToTheFreeChest) {
  // Asks for the list anew at each slot, because a claim may change what the next slots hold.
  // Slots that are not complete are left untapped.
  const auto claimReady = [this] {
    for (int slot = 0; slot < 3; ++slot) {
      if (MissionMgr::Instance().GetInfoList().at(slot)->CanComplete()) {
        Run(Format("tap Mission_{0}/Btn_collect\n wait 0.2", slot));
      }
    }
  };
  player.PlayTutorial(kLongestTutorial);
  ExpectFinished();
  if (IsOpen("SignWindow")) Run("close SignWindow\n wait 0.4");
  Run("tap BtnAchievement/Achievement\n wait 0.4");
  claimReady();
  Run("gold 100000");
  ASSERT_TRUE(IsShown("BtnAchievement/Click")) << "the finger points at the first missions";

  for (int group = 0; group < 3; ++group) {
    for (const MissionInfo* mission : MissionMgr::Instance().GetInfoList()) {
      // Adds the whole target rather than the remainder, so the mission completes whatever
      // progress it already had.
      Send::SendMsg(SendType::MissionValueAdd, mission->Type(), mission->TargetValue(), 0);
    }
    claimReady();
    Run("tap Total/Btn_collect\n wait 0.4");
  }
  Run("tap Win_MissionWindow/Root/bg/Btn_closed\n wait 0.4");

  EXPECT_EQ(ManagerCardMgr::Instance().TutorialType(), MgrTutorialType::FreeMgrChest);
  EXPECT_FALSE(IsShown("BtnAchievement/Click"));
  EXPECT_TRUE(IsShown("BtnChest/Tutorial"));
  Run("tap BtnChest\n wait 0.4");
  EXPECT_TRUE(IsOpen("ChestWindow"));
}

using Lines = std::vector<std::string>;

// The line of the overlay's template that holds that page.
Lines::iterator PageLine(Lines& lines, std::string_view name) {
  // The closing quote is part of the search, so a name that merely begins with this one does not
  // match.
  const std::string call = Format("page(\"{0}\"", name);
  const auto found = std::ranges::find_if(lines, [&](const std::string& line) { return line.find(call) != line.npos; });
  EXPECT_NE(found, lines.end()) << name;
  return found;
}

// A copy of the game's data whose overlay template has been rewritten, line by line, before the game starts.
class EditedGuideTemplate {
 protected:
  // Only the copy is written to, and the options point to it last, since the copying still needs
  // the original directory. Lines reach the edit without their line ends, which are put back on
  // writing.
  EngineOptions EditedData(const std::function<void(Lines&)>& edit) const {
    EngineOptions options = TestOptions();
    std::filesystem::copy(options.dataDir, data.Path(), std::filesystem::copy_options::recursive);
    Lines lines;
    std::ifstream in(data.Path() / kGuideTemplate);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    edit(lines);
    std::ostringstream out;
    for (const std::string& line : lines) out << line << '\n';
    data.Write(kGuideTemplate, out.str());
    options.dataDir = data.Path();
    return options;
  }

 private:
  static constexpr std::string_view kGuideTemplate = "ui/Win_GuideWindow.lua";
  TempDir data;
};

// EditedGuideTemplate has to stay the first base: bases are built in the order listed, and the
// argument to TutorialTest already writes into its directory. It is also destroyed last, after the
// game. The reversed range ends one past Farewell so that this page moves too.
class ReorderedPagesTest : protected EditedGuideTemplate, public TutorialTest {
 protected:
  ReorderedPagesTest()
      : TutorialTest(EditedData(
            [](Lines& lines) { std::reverse(PageLine(lines, "Welcome"), PageLine(lines, "Farewell") + 1); })) {}
};

TEST_F(ReorderedPagesTest, EachPageComesAtItsOwnStepWhateverItsPlaceInTheTemplate) {
  std::vector<std::string> seen;
  const Node& hints = NodePath::Get("Win_GuideWindow/Root/Hints");
  for (double end = kLongestTutorial; TutorialMgr::InBaseTutorial() && end > 0; end -= 1) {
    for (const Node& page : hints.Children()) {
      // A page that stays up over several steps is noted once. Two pages shown together would be
      // noted in turn and break the expected sequence.
      if (page.ActiveSelf() && (seen.empty() || seen.back() != page.Name())) seen.push_back(page.Name());
    }
    player.Step();
  }
  EXPECT_THAT(seen, testing::ElementsAre("Welcome", "SandUpgraded", "BucketFull", "TruckComes", "Crane", "FirstBrick",
                                         "TapMachine", "TapOffice", "Farewell"));
  ExpectFinished();
}

// A template whose pages are not the tutorial's, and the page that the error names.
struct BrokenPages {
  // Names the test case and is also looked for in the error, as in "Hints/TapOffice".
  const char* page;
  std::function<void(Lines&)> edit;

  // gtest finds this by argument-dependent lookup and prints the page instead of the raw bytes of
  // the struct.
  friend void PrintTo(const BrokenPages& pages, std::ostream* out) { *out << pages.page; }
};

class BrokenPagesTest : protected EditedGuideTemplate,
                        public GameTest,
                        public testing::WithParamInterface<BrokenPages> {
 protected:
  // GetParam is static and gtest sets the parameter before it builds the fixture, so it can be
  // read here.
  BrokenPagesTest() : GameTest(EditedData(GetParam().edit)) {}
};

TEST_P(BrokenPagesTest, AreALoadErrorNamingTheTemplateAndThePage) {
  ASSERT_TRUE(WaitUntil([] { return GameStateMgr::Instance().CurState() == GameState::Battle; }, 30));
  EXPECT_FALSE(IsOpen("GuideWindow"));
  // AllOf sits inside Contains, so a single error has to name both the window and the page.
  EXPECT_THAT(driver.Game().TakeErrors(),
              testing::Contains(testing::AllOf(testing::HasSubstr("Win_GuideWindow"),
                                               testing::HasSubstr(Format("Hints/{0}", GetParam().page)))));
}

INSTANTIATE_TEST_SUITE_P(MissingOrUnknown, BrokenPagesTest,
                         testing::Values(BrokenPages{"TapOffice",
                                                     [](Lines& lines) { lines.erase(PageLine(lines, "TapOffice")); }},
                                         BrokenPages{"Epilogue",
                                                     [](Lines& lines) {
                                                       const auto farewell = PageLine(lines, "Farewell");
                                                       // The copy keeps the Farewell page itself in place,
                                                       // so the unknown page is the only difference. The 8
                                                       // is the length of "Farewell".
                                                       std::string extra = *farewell;
                                                       extra.replace(extra.find("Farewell"), 8, "Epilogue");
                                                       lines.insert(farewell + 1, extra);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.page); });

}  // namespace
}  // namespace pebblor
