/*
 * Walks through the tutorial, windows, orders, research, offers and outside forms, and inspects
 * the labels shown on the way. The Visit methods bring a screen up, then Look lets it settle and
 * calls Inspect, which each subclass defines. One subclass looks for missing glyphs, overflow and
 * small type in each language; the other changes from English to Russian and looks for Latin words
 * left behind.
 */
#include <set>

#include "framework/SettingsMgr.h"
#include "framework/Util.h"
#include "model/boosts/ADUpMgr.h"
#include "model/chests/ChestMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/missions/RefMission.h"
#include "model/orders/OrderMgr.h"
#include "model/research/ResearchMgr.h"
#include "model/worlds/VehicleWord.h"
#include "model/worlds/WorldMgr.h"
#include "platform/core/Scene.h"
#include "platform/outside/local/StandInHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/GameTest.h"
#include "scene/transport/pickup/RandomRewardCtrl.h"
#include "support/FullDisk.h"
#include "support/Words.h"
#include "ui/MsgTipWindow.h"
#include "ui/managers/ManagerView.h"
#include "ui/offers/ADUpWindow.h"
#include "ui/research/ResearchUpgradeWindow.h"
#include "ui/rewards/ChestWindow.h"
#include "ui/rewards/RandomRewardWindow.h"

namespace pebblor {
namespace {

// In canvas units, of which a phone is 750 wide.
constexpr float kSmallestLegibleType = 18;

// The locale has to be in the options before the engine is built, as the first start takes its
// language from it.
EngineOptions OnSystem(std::string_view locale) {
  EngineOptions options = TestOptions();
  options.locale = locale;
  return options;
}

// The pointers hold only while the scene stays as it is, so gather them anew for each inspection.
std::vector<const Text*> ShownLabels() {
  std::vector<const Text*> labels;
  for (const Text* label : Scene::Root().GetComponentsInChildren<Text>()) {
    if (label->IsActive() && !label->GetText().empty()) labels.push_back(label);
  }
  return labels;
}

// Plays through all that the game shows, on a system set to one language.
class LanguagesTest : public GameTest {
 protected:
  explicit LanguagesTest(std::string_view locale) : GameTest(OnSystem(locale)) {
    // Twenty frames a second need a third of the steps that the usual sixty would for the same
    // waits.
    Run("fps 20\n set REMOVE_AD_KEY 2\n set RateCount 1");
  }

  virtual void Inspect() = 0;

  // The same label is met many times over.
  void Report(std::string_view fault, const Text& label) {
    // The key is the fault and the text without the path, so the same words on another node are
    // not reported again.
    const std::string message = Format("{0}: {1}", fault, label.GetText());
    if (m_reported.insert(message).second) ADD_FAILURE() << message << " in " << label.GetNode().Path();
  }

  void StartInWorld(int world) {
    StartPastTutorial({"MgrTutorialID 3", "MissionGuide 0", "World_2_Unlock 1", Format("CurWorldID {0}", world)});
  }

  void VisitTutorial() {
    ASSERT_TRUE(WaitUntil([] { return IsOpen("GuideWindow"); }, 30));
    // The pages are shown one at a time, and each is hidden again so that the next is inspected
    // alone.
    for (Node& page : NodePath::Get("Win_GuideWindow/Root/Hints").Children()) {
      page.SetActive(true);
      Look();
      page.SetActive(false);
    }
    for (Node& control : NodePath::Get("Win_GuideWindow/Root").Children()) control.SetActive(true);
    Look();
  }

  void VisitWindows() {
    for (const char* window :
         {"MachineUpgradeWindow", "SandUpgradeWindow", "OfficeUpgradeWindow", "AutoAreaUpgradeWindow",
          "MiningUpgradeWindow", "MissionRewardWindow", "ShopWindow", "WorldWindow", "DoubleRVWindow", "InterADWindow",
          "SignWindow", "SettingWindow", "LanguageWindow", "RateWindow"}) {
      Run(Format("open {0}", window));
      LookAndClose();
    }
    VisitResearch();
    VisitMissions();
    VisitManagers();
    VisitOffers();
  }

  // Takes one order through its stages and looks at each: on offer, accepted, sped up, and
  // finished with its whole target delivered. Each call builds on the state that the last one
  // left, so their order matters.
  void VisitOrder() {
    Run("look Road/OrderBuildingUI\n tap Road/OrderBuildingUI/No_bld/Canvas/bg/btn");
    Look();
    OrderInfo& order = *OrderMgr::Instance().CurOrder();
    order.AcceptOrder(0);
    Look();
    order.UseUpTime();
    Run("wait 1");
    Look();
    order.AddMinute();
    order.AddBrick(order.Target());
    LookAndClose();
  }

  // The gold pays for the research, which is inspected once when it has begun and again a minute
  // later.
  void VisitRunningResearch() {
    Run("gold 1e9\n open ResearchWindow\n wait 0.4\n tap Step/cell/Up01/Icon\n wait 0.4\n tap Btn_Research");
    Look();
    Run("wait 60");
    LookAndClose();
  }

  void VisitOutside() {
    for (const char* name : {"ConsentForm", "HouseAdCard", "HouseBanner"}) {
      // These are opened through StandInHost and not by a window command, so they are destroyed
      // here and not closed by name.
      Node& node = StandInHost::Open(name);
      Look();
      node.Destroy();
    }
  }

  void Look() {
    Run("wait 0.4");
    Inspect();
  }

  // It shows after some seconds of failing.
  void VisitSaveNotice() {
    {
      // The limit holds for the whole process, so the block ends it before anything else has to
      // write.
      const FullDisk full;
      Run("gold 1\n wait 5.5");
      ASSERT_TRUE(IsShown("SaveNotice/Panel"));
      Inspect();
    }
    // Takes the errors that the full disk caused, which would otherwise fail the test at its end,
    // and lets no other kind pass.
    EXPECT_THAT(driver.Game().TakeErrors(), testing::Each(testing::HasSubstr("Cannot save")));
  }

 private:
  void LookAndClose() {
    Look();
    const auto open = WindowMgr::Instance().OpenList();
    // BattleWindow is always expected in the list, so a single entry means that the step before
    // opened nothing and there was nothing new to inspect.
    EXPECT_GT(open.size(), 1u) << "no window opened";
    for (const auto& window : open) {
      if (window != "BattleWindow") Run(Format("close {0}", window));
    }
    Run("wait 0.4");
  }

  // Puts the text of each mission in the table into two real labels, since play would reach only a
  // few of them.
  void VisitMissions() {
    Run("open MissionWindow");
    Look();
    for (const RefMission& row : RefMission::Rows()) {
      for (const char* path : {"Mission_0/top/Text", "BtnAchievement/panel/doing/txtTitle"}) {
        Text* label = NodePath::Get(path).GetComponent<Text>();
        // A text with {1} takes two values, the vehicle's word and then the condition. Without it,
        // the condition alone fills {0}.
        if (row.desc.find("{1}") == std::string::npos) {
          Util::SetText(label, row.desc, row.condition);
        } else {
          Util::SetText(label, row.desc, CapitalVehicleWord(), row.condition);
        }
      }
      // No frame runs between setting the texts and inspecting them, so the window cannot put its
      // own back first.
      Inspect();
    }
    LookAndClose();
  }

  void VisitResearch() {
    Run("open ResearchWindow");
    Look();
    Run("tap Win_ResearchWindow/Root/bg/Factory");
    Look();
    // Opens the upgrade window for each row of the table, so that texts far along in the research
    // are inspected too.
    for (const auto& [index, row] : RefResearch::CacheMap()) {
      ResearchUpgradeWindow::OpenWindow(*ResearchMgr::Instance().GetInfo(WorldMgr::Instance().CurWorldID(), index));
      Look();
    }
    LookAndClose();
  }

  void VisitManagers() {
    Run("open ManagerPositionWindow");
    Look();
    Run("tap cell#2/Manager01");
    Look();
    // One card on screen is filled with each manager in turn, again with no frame in between.
    ManagerView& view = *NodePath::Get("cell/Card").GetComponent<ManagerView>();
    for (const auto& [id, row] : RefManagerCard::CacheMap()) {
      view.SetData(*ManagerCardMgr::Instance().GetCardInfo(id));
      Inspect();
    }
    LookAndClose();

    constexpr int kCard = 1007;
    // The rewards are named here and not drawn, so that both a manager and cash are shown on each
    // run.
    ChestWindow::OpenWindow(ChestMgr::Instance().GetChestInfo(ChestRarity::Rare)->Ref(),
                            {{ChestRewardType::Manager, kCard, 1}, {ChestRewardType::Cash, 0, 100}});
    Look();
    // A window must still be open after the tap and the three seconds, or LookAndClose reports a
    // failure.
    Run("tap Win_ChestWindow/btnClose\n wait 3");
    LookAndClose();
  }

  void VisitOffers() {
    ADUpWindow::OpenWindow(*ADUpMgr::Instance().GetInfo(ADUpType::TruckUp));
    LookAndClose();
    for (const char* flyer : {"AD_Up/Aircraft", "FlyReward/Button"}) {
      ASSERT_TRUE(WaitUntil([flyer] { return IsShown(flyer); }, 80)) << flyer;
      Run("wait 4");
      // Clicks the button itself, so it does not matter where the flyer has got to by now.
      NodePath::Get(flyer).GetComponent<Button>()->Click();
      LookAndClose();
    }
    RandomRewardWindow::OpenWindow(RandomRewardCtrl::Instance().View());
    LookAndClose();
    // Ten hours away must bring up a window on the return, which LookAndClose checks.
    Run("away 36000");
    LookAndClose();
    MsgTipWindow::ShowTip("The research queue is full");
    LookAndClose();
  }

  std::set<std::string> m_reported;
};

class EachLanguageTest : public LanguagesTest, public testing::WithParamInterface<std::size_t> {
 protected:
  // The parameter is an index into kLanguages. The test library sets it before it builds the
  // fixture, so it can be read here.
  EachLanguageTest() : LanguagesTest(kLanguages[GetParam()].locale) {}

  void Inspect() override {
    for (const Text::Problem& problem : Text::FindProblems()) {
      Report(problem.missingGlyph ? "lacks a glyph" : "overflows", *problem.label);
    }
    for (const Text* label : ShownLabels()) {
      if (label->ShownFontSize() < kSmallestLegibleType) Report("too small", *label);
    }
  }
};

TEST_P(EachLanguageTest, TheFirstStartSpeaksItAndEveryLabelFits) {
  VisitTutorial();
  // Nothing has chosen a language yet, so this one must come from the system's locale.
  ASSERT_EQ(SettingsMgr::CurLang(), kLanguages[GetParam()].language);
  VisitOutside();
  StartInWorld(1);
  VisitSaveNotice();
  VisitWindows();
  VisitOrder();
  VisitRunningResearch();

  // Ships take the place of trucks, and later progress brings its own buttons and signs.
  Run("set 2_BrickPrice 9999\n set 2_TruckSpeed 9999\n set 2_ForkliftSpeed 9999");
  Run("set 2_MiningFactoryUnlock 1\n set 2_BuildingStep_0 2");
  // The keys are set before world 2 is started below, so that it comes up with this progress.
  for (int house = 1; house <= 4; ++house) Run(Format("set 2_BuildingComplete_0_{0} 1", house));
  StartInWorld(2);
  VisitWindows();
}

// Names each test after its locale. The test library accepts only letters, digits and underscores
// there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(, EachLanguageTest, testing::Range<std::size_t>(0, kLanguages.size()),
                         [](const auto& test) { return std::string(kLanguages[test.param].locale); });

// From English to Russian, in which what was left behind stands out by its letters.
class LanguageChangeTest : public LanguagesTest {
 protected:
  LanguageChangeTest() : LanguagesTest("en") {}

  void Inspect() override {
    // Does nothing until the language has changed, so the same visits can first be used to open
    // windows in English.
    if (SettingsMgr::CurLang() == Language::English) return;
    // Removed before the search, as they stay in Latin letters in Russian: "5 min" becomes empty
    // and passes.
    static const std::regex kSameEverywhere(R"(Pebblor|^\d+ min$)");
    for (const Text* label : ShownLabels()) {
      // The picker shows each language under its own name, such as "Deutsch", whatever the current
      // one is.
      const bool namesLanguage = std::ranges::count(kLanguages, label->GetText(), &LanguageInfo::name) > 0;
      if (!namesLanguage && HasLatinWords(std::regex_replace(label->GetText(), kSameEverywhere, ""))) {
        Report("still English", *label);
      }
    }
  }
};

TEST_F(LanguageChangeTest, ThePickerNamesEachLanguageInItsOwnWords) {
  StartInWorld(1);
  Run("tap Btn_settings\n wait 0.4\n tap Language/Button\n wait 0.4");
  for (const auto& [button, name] :
       {std::pair{"Button_ko", "한국어"}, {"Button_tr", "Türkçe"}, {"Button_de", "Deutsch"}}) {
    EXPECT_EQ(Run(Format("text {0}/Text", button)), name);
  }
}

TEST_F(LanguageChangeTest, ItReachesAllLabelsOnScreenAtOnceAndWindowsThatWereOpenBefore) {
  StartInWorld(1);
  // Opens the windows in English first, so that the visit after the change meets those that have
  // already been filled once.
  VisitWindows();
  Run("open SettingWindow\n wait 0.4\n tap Language/Button\n wait 0.4\n tap Button_ru");
  ASSERT_EQ(SettingsMgr::CurLang(), Language::Russian);
  // Inspects without a further wait, so the labels on screen must have changed by the time the tap
  // is done.
  Inspect();
  Run("wait 0.4\n close SettingWindow\n wait 0.4");
  VisitWindows();
  VisitOrder();
  VisitOutside();
}

}  // namespace
}  // namespace pebblor
