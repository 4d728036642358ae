/*
 * Finds nodes by path, taps them through the hand and lets the game run on for a moment after each
 * tap. Controls on the screen go through Reveal, which scrolls, and then TryPress; models in the
 * world go through FreePointOn, which looks for a spot where nothing covers them. IsClear and
 * StepBack work as a pair: the caller repeats StepBack until IsClear holds. Misses go through
 * NoteMiss, which stays silent during interruptions.
 */
#include "drive/player/Navigator.h"

#include "drive/FingerFollower.h"
#include "drive/GameRun.h"
#include "drive/Hand.h"
#include "drive/NodePath.h"
#include "drive/player/Diary.h"
#include "framework/GameStateMgr.h"
#include "framework/windows/WindowMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/base/Format.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Picking.h"
#include "scene/AreaView.h"
#include "scene/production/machine/ForkliftView.h"

namespace pebblor {
namespace {

// Long enough for a window to open or close.
constexpr double kTapTime = 0.4;
constexpr double kQuickTapTime = 0.25;
constexpr double kTappingTime = 10;

// The first of these that a window has is its way out.
constexpr std::string_view kExits[] = {"Btn_Sign", "Btn_OK", "Btn_great", "btnNo", "Btn_closed", "btnClose"};

// Shares of the screen's width around a model's middle, where a vehicle or a sign may be in front of it.
constexpr Vec2 kAimOffsets[] = {{0, 0}, {0.08f, 0}, {-0.08f, 0}, {0, -0.08f}, {0, -0.2f}, {0.2f, 0}, {-0.2f, 0}};

bool InPlay() { return GameStateMgr::Instance().CurState() == GameState::Battle; }

bool OutsideCardIsShown() {
  return !NodePath::FindAll("HouseAdCard").empty() || !NodePath::FindAll("ConsentForm").empty();
}

bool IsInterrupted() {
  const WindowMgr& windows = WindowMgr::Instance();
  return OutsideCardIsShown() || windows.IsOpen("InterADWindow") || windows.IsOpen("RateWindow");
}

std::optional<Vec2> FreePointOn(const Node& node) {
  for (const Vec2 offset : kAimOffsets) {
    // A node without a screen point starts from (-1, -1), and as no offset raises y, each try then
    // lies outside the screen. Both axes are scaled by the width: on a screen 1000 wide, 0.08 is
    // 80 in x or in y.
    const Vec2 point = Picking::ScreenPointOf(node).value_or(Vec2(-1)) + offset * Screen::Size().x;
    if (Rect{Vec2(0), Screen::Size()}.Contains(point) && Picking::ReceiverAt(point) == &node) return point;
  }
  return std::nullopt;
}

const Node& ModelOf(AreaType area) {
  const auto views = Scene::Root().GetComponentsInChildren<AreaView>();
  return (*std::ranges::find_if(views,
                                [area](const AreaView* view) { return view->IsActive() && view->Area() == area; }))
      ->GetNode();
}

}  // namespace

bool Navigator::IsClear() {
  return InPlay() && !TutorialMgr::InBaseTutorial() && WindowMgr::Instance().OpenList().size() == 1 &&
         !OutsideCardIsShown();
}

void Navigator::StepBack() {
  // Cards come before the tutorial, since its branch returns without trying a way out.
  if (TryPress("HouseAdCard/Btn_close") || TryPress("Btn_refuse")) return;
  if (InPlay() && TutorialMgr::InBaseTutorial()) {
    FingerFollower(m_run, m_hand).Step();
    if (!TutorialMgr::InBaseTutorial()) m_diary.Note("finish", "Tutorial");
    return;
  }
  for (const std::string_view exit : kExits) {
    if (TryPress(exit)) break;
  }
  // Waits even if no exit was found, so a caller that loops meets a later state of the game next
  // time.
  m_run.Wait(kTapTime);
}

bool Navigator::TryPress(std::string_view path) {
  // Stops at the first node that takes the tap, so several matches still give one press at most.
  if (std::ranges::none_of(NodePath::FindAll(path), [this](const Node* node) { return m_hand.TryTap(*node); }))
    return false;
  m_run.Wait(kTapTime);
  return true;
}

const Node* Navigator::Reveal(std::string_view path) {
  const std::vector<Node*> found = NodePath::FindAll(path);
  if (!found.empty() && m_hand.ScrollTo(*found.front())) return found.front();
  NoteMiss(path);
  return nullptr;
}

bool Navigator::Press(std::string_view path) { return Reveal(path) && TryPress(path); }

bool Navigator::PressInScene(std::string_view path) {
  const std::vector<Node*> found = NodePath::FindAll(path);
  return !found.empty() && PressInScene(*found.front());
}

bool Navigator::PressInScene(const Node& node) {
  // The view moves only if no spot is free yet; after that the point has to be worked out anew.
  if (!FreePointOn(node)) m_hand.Look(node);
  const std::optional<Vec2> point = FreePointOn(node);
  if (!point) {
    if (node.ActiveInScene()) NoteMiss(node.Path());
    return false;
  }
  m_hand.Tap(*point);
  m_run.Wait(kTapTime);
  return true;
}

bool Navigator::OpenUpgradeWindow(AreaType area) { return PressInScene(ModelOf(area)); }

void Navigator::TapForklifts() {
  m_hand.Look(NodePath::Get("Stations/Station1"));
  const auto forklifts = Scene::Root().GetComponentsInChildren<ForkliftView>();
  // Time and HUD are checked between rounds, not between taps: with 20 forklifts a round lasts at
  // least 5 seconds, so the end can be overrun by about that.
  for (const double end = Time::UnscaledNow() + kTappingTime; Time::UnscaledNow() < end && IsClear();) {
    for (const ForkliftView* forklift : forklifts) {
      m_hand.TryTap(forklift->GetNode());
      m_run.Wait(kQuickTapTime);
    }
  }
}

void Navigator::NoteMiss(std::string_view path) {
  if (!IsInterrupted()) m_diary.Note("miss", path);
}

}  // namespace pebblor
