/*
 * Taps wherever the finger in the frontmost open window points, until PlayTutorial sees the
 * tutorial end or its time run out.
 */
#include "drive/FingerFollower.h"

#include "drive/GameRun.h"
#include "drive/Hand.h"
#include "framework/windows/BaseWindow.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Picking.h"
#include "platform/ui/Foreground.h"

namespace pebblor {
namespace {

// Long enough for the camera and a window to come to rest.
constexpr double kLookTime = 1;

Vec2 Tip(const Node& finger) { return Picking::ScreenPointOf(finger).value_or(Vec2(-1)); }

}  // namespace

const Node* FingerFollower::Finger() {
  WindowMgr& windows = WindowMgr::Instance();
  if (windows.OpenList().empty()) return nullptr;
  Node& front = windows.GetWindow(windows.OpenList().back()).GetNode();
  for (const Foreground* part : front.GetComponentsInChildren<Foreground>()) {
    const Node& node = part->GetNode();
    if (node.ActiveInScene() && node.Find("Hand") && Rect{Vec2(0), Screen::Size()}.Contains(Tip(node))) return &node;
  }
  return nullptr;
}

bool FingerFollower::Step() {
  const Node* seen = Finger();
  m_run.Wait(kLookTime);
  // Frames have run since the first look, so the node may be gone. `seen` is only compared until a
  // second look has found the same one.
  if (!seen || Finger() != seen) return false;
  m_hand.Tap(Tip(*seen));
  return true;
}

bool FingerFollower::PlayTutorial(double seconds) {
  // A step that finds no finger still waits kLookTime, so game time moves on and the loop reaches
  // its end.
  const double end = Time::Now() + seconds;
  while (TutorialMgr::InBaseTutorial() && Time::Now() < end) Step();
  return !TutorialMgr::InBaseTutorial();
}

}  // namespace pebblor
