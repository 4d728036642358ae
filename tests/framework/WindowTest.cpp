/*
 * Checks the life of a window from opening to closing, its backdrop, window groups and the errors
 * for faulty templates. The fixture builds a UI root with two panels, and Open writes a template
 * around ProbeWindow and lets WindowMgr open it. ProbeWindow notes its steps as words in one
 * string, so a test can compare their order as a whole. Child order in a panel matters as well: a
 * backdrop has to come directly before its window.
 */
#include "framework/FrameworkTest.h"
#include "framework/GameStateMgr.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/UIRootTwoD.h"
#include "platform/content/Template.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace pebblor {

namespace {

class ProbeWindow : public BaseWindow {
 public:
  // Empties the record while returning it, so the next check sees just the steps taken since.
  std::string TakeSteps() { return std::exchange(m_steps, ""); }

 private:
  void InitCtrl() override {
    OnSilentClick("Buy", [this] { m_steps += "buy "; });
  }
  void OnPreOpen() override { m_steps += "preOpen "; }
  void InitMsg() override {
    m_listeners.Add(SendType::GoldChange, [this] { m_steps += "heard "; });
  }
  void OnOpen() override { m_steps += "open "; }
  void OnPreClose() override { m_steps += "preClose "; }
  void OnClose() override {
    m_steps += "close ";
    // Overrides the base step, so the base's own closing work has to be called explicitly.
    BaseWindow::OnClose();
  }

  std::string m_steps;
};

class WindowTest : public FrameworkTest {
 protected:
  // The files and the registration of ProbeWindow come before any window is opened, since the
  // window templates name that component. The root is built last and supplies the panels that
  // Shown looks into.
  WindowTest() {
    WriteData("ui/Templates/WindowMask.lua", R"(return { "WindowMask" })");
    WriteData("ui/Templates/WindowClose.lua", R"(return { "WindowClose", Rect = {}, Button = {} })");
    UseOwnData();
    Template::Register<ProbeWindow>();
    Build(R"(return { "UIRoot", UIRootTwoD = {}, { "NormalPanel" }, { "ModalPanel" } })");
  }

  static WindowMgr& Windows() { return WindowMgr::Instance(); }

  ProbeWindow& Open(const std::string& name, const std::string& info = "") {
    // The info text is pasted into the WindowInfo table, so it must be a valid list of Lua fields;
    // empty means the defaults. The file is rewritten at each call.
    WriteData("ui/Win_" + name + ".lua",
              "return { 'Win', ProbeWindow = {}, WindowInfo = {" + info + "}, { 'Buy', Rect = {}, Button = {} } }");
    Windows().OpenWindow(name);
    return dynamic_cast<ProbeWindow&>(Windows().GetWindow(name));
  }

  static std::vector<std::string> Shown(WindowType layer = WindowType::Normal) {
    std::vector<std::string> names;
    // Closed windows stay in the panel as inactive children, so they are filtered out; the names
    // keep the order of the children.
    for (const Node& node : UIRootTwoD::Instance().CanvasOf(layer).Children()) {
      if (node.ActiveSelf()) names.push_back(node.Name());
    }
    return names;
  }

  const std::string animated = "openAnimType = 'ScaleAndAlpha', closeAnimType = 'ScaleAndAlpha', mask = true";
};

TEST_F(WindowTest, StepsRunInOrderOnUnscaledTimeAndAClosingWindowIsDeaf) {
  // With time standing still for the game, the animations can finish only if they run on unscaled
  // time.
  Time::SetScale(0);
  ProbeWindow& window = Open("A", animated);
  const auto poke = [&] {
    Send::SendMsg(SendType::GoldChange);
    window.GetNode().Get<Button>("Buy").Click();
  };
  // No frame has passed since opening. The window already hears messages and clicks during its
  // opening animation, which is why both words come before open.
  poke();
  Wait(0.4f);
  EXPECT_EQ(window.TakeSteps(), "preOpen heard buy open ");

  window.CloseWindow();
  // From the start of the closing animation neither the message nor the click may add a word,
  // although the window is still there.
  poke();
  EXPECT_EQ(window.TakeSteps(), "preClose ");
  Wait(0.4f);
  EXPECT_EQ(window.TakeSteps(), "close ");
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(WindowTest, ReopeningDuringTheCloseKeepsOneBackdrop) {
  ProbeWindow& window = Open("A", animated);
  Frames(5);
  window.CloseWindow();
  Frames(5);
  // Reopened halfway through the closing animation: the close step must not come any more, the
  // window has to return to full opacity, and it must not get a second backdrop.
  Windows().OpenWindow("A");
  Wait(0.4f);
  EXPECT_EQ(window.TakeSteps(), "preOpen preClose preOpen open ");
  EXPECT_EQ(window.GetNode().GetComponent<CanvasGroup>()->Alpha(), 1);
  EXPECT_THAT(Shown(), ElementsAre("Mask", "Win_A"));

  window.CloseWindow();
  Wait(0.4f);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(WindowTest, EachBackdropLiesJustBehindItsWindowAndIsReused) {
  Open("A", "mask = true");
  Open("B", "mask = true");
  Windows().CloseWindow("A");
  // Reopening puts A in front of B, and its backdrop has to move along with it.
  Windows().OpenWindow("A");
  EXPECT_THAT(Shown(), ElementsAre("Mask", "Win_B", "Mask", "Win_A"));

  Windows().CloseWindow("B");
  ProbeWindow& modal = Open("C", "mask = true, closeOnEmpty = true, windowType = 'Modal'");
  EXPECT_THAT(Shown(WindowType::Modal), ElementsAre("Mask", "Win_C"));
  // The three are the windows A and B, the latter inactive, and A's backdrop. The one B no longer
  // needs has gone over to C in the other panel.
  EXPECT_EQ(UIRootTwoD::Instance().CanvasOf(WindowType::Normal).ChildCount(), 3);

  // Clicking the empty area closes C: its button comes in as the first child, before Buy.
  modal.GetNode().Child(0).GetComponent<Button>()->Click();
  EXPECT_THAT(Windows().OpenList(), ElementsAre("A"));
}

TEST_F(WindowTest, AGroupShowsOneWindowAndAStateSwitchClosesTheUngrouped) {
  Open("A");
  Open("B", "group = 2");
  Open("C");
  // B and D share group 2, so opening D closes B. A and C have no group and stay open side by
  // side.
  Open("D", "group = 2");
  EXPECT_THAT(Windows().OpenList(), ElementsAre("A", "C", "D"));

  GameStateMgr& states = GameStateMgr::Instance();
  states.SetEnterAction(GameState::Battle, [] { Windows().OpenWindow("C"); });
  states.SwitchState(GameState::Battle);
  // C stood before D and now stands after it, so it was closed by the switch and opened again by
  // the enter action, which must therefore run after the closing.
  EXPECT_THAT(Windows().OpenList(), ElementsAre("D", "C"));

  states.SwitchState(GameState::Battle);
  states.SwitchState(static_cast<GameState>(9));
  EXPECT_THAT(TakeErrors(), ElementsAre("The Same State, Please Check Code", "Undefined:9"));
}

TEST_F(WindowTest, AMissingOrWrongTemplateThrowsAnErrorThatNamesItAndOpensNothing) {
  WriteData("ui/Win_Bare.lua", "return { 'Win' }");
  WriteData("ui/Win_NoButton.lua", "return { 'Win', ProbeWindow = {} }");
  for (const auto& [name, error] : {std::pair{"Gone", "there is no template ui/Win_Gone"},
                                    {"Bare", "预制上没有挂对应的脚本:Bare"},
                                    {"NoButton", "ui/Win_NoButton: the window does not find what it needs"}}) {
    // The second try must fail like the first, so a failed opening may leave nothing behind that
    // passes for a window.
    for (int tries = 0; tries < 2; ++tries) {
      EXPECT_THAT([name] { Windows().OpenWindow(name); }, testing::ThrowsMessage<ContentError>(HasSubstr(error)));
    }
    EXPECT_THAT([name] { Windows().CloseWindow(name); }, testing::ThrowsMessage<ContentError>(HasSubstr(error)));
  }
  EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("\"Buy\""))) << "what InitCtrl did not find, each time";
  EXPECT_THAT(Windows().OpenList(), IsEmpty());
  EXPECT_EQ(UIRootTwoD::Instance().CanvasOf(WindowType::Normal).ChildCount(), 0);

  // The window's own template is fine here; the error has to name the backdrop's template, which
  // is the one that is gone.
  std::filesystem::remove(temp.Path() / "data/ui/Templates/WindowMask.lua");
  EXPECT_THAT([&] { Open("Masked", "mask = true"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("there is no template ui/Templates/WindowMask")));
}

}  // namespace

}  // namespace pebblor
