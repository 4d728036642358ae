/*
 * Moves the camera with drags, pinches and a followed node, and checks its position, its zoom and
 * the taps it passes on. Drag sends a whole gesture as three messages in a row, so the tests that
 * check the resulting position wait two seconds for the camera to settle.
 */
#include "model/worlds/WorldMgr.h"
#include "play/GameTest.h"
#include "scene/CameraCtrl.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/machine/MachineCtrlView.h"

namespace pebblor {
namespace {

class CameraTest : public GameTest {
 protected:
  static CameraCtrl& Ctrl() { return CameraCtrl::Instance(); }
  static Vec3 Position() { return Ctrl().GetNode().Position(); }
  static Node& Machine() { return MachineCtrl::Instance().CtrlView()->Center(); }
  static void Drag(Vec2 by) {
    Send::SendMsg(SendType::CtrlDown, Vec2(0));
    Send::SendMsg(SendType::CtrlDrag, by);
    Send::SendMsg(SendType::CtrlUp, by);
  }
};

TEST_F(CameraTest, DragsStopAtTheLimitsAndANewWorldStartsInTheMiddle) {
  StartPastTutorial();
  const Vec3 start = Position();
  // The drags build on each other: the first ends at x -14, z -28, the second at x 10, z -2, and
  // the sideways one then changes x alone, back to -14.
  for (const auto& [by, limit] : {std::pair(Vec2(0, 1e5f), Vec3(-14, 10, -28)),
                                  {Vec2(0, -1e5f), Vec3(10, 10, -2)},
                                  {Vec2(1e5f, 0), Vec3(-14, 10, -2)}}) {
    Drag(by);
    Run("wait 2");
    EXPECT_LT(glm::distance(Position(), limit), 0.01f);
  }
  WorldMgr::Instance().ChangeWorld(2);
  EXPECT_EQ(Position(), start);
}

TEST_F(CameraTest, PinchesZoomWithinTheBoundsButNotInTheTutorial) {
  ASSERT_TRUE(WaitUntil([] { return IsOpen("GuideWindow"); }, 10));
  Run("wait 1 \n pinch out \n wait 1");
  EXPECT_GT(Ctrl().Size(), 3);

  StartPastTutorial();
  Run("pinch out \n wait 1");
  EXPECT_NEAR(Ctrl().Size(), CameraCtrl::CAMERA_MIN_ORTHSIZE, 0.01f);
  Run("pinch in \n wait 1");
  EXPECT_NEAR(Ctrl().Size(), CameraCtrl::CAMERA_MAX_ORTHSIZE, 0.01f);
}

TEST_F(CameraTest, ATapIsRefusedAfterADragAndUnderAWindow) {
  StartPastTutorial();
  Drag({0.05f, 0});
  Ctrl().ClickObj(Machine());
  EXPECT_FALSE(IsOpen("MachineUpgradeWindow"));

  Run("open SettingWindow");
  Ctrl().ClickObj(Machine(), true);
  EXPECT_FALSE(IsOpen("MachineUpgradeWindow"));

  Run("close SettingWindow \n wait 1");
  // The same call as under SettingWindow, so it was the open window that refused the tap.
  Ctrl().ClickObj(Machine(), true);
  EXPECT_TRUE(IsOpen("MachineUpgradeWindow"));
}

TEST_F(CameraTest, ItFollowsATargetUntilThatIsGone) {
  StartPastTutorial();
  Node& target = Node::Create("Target");
  Ctrl().LookAtTarget(&target, 3);
  Run("wait 2");
  const Vec3 before = Position();
  target.SetPosition({30, 0, 0});
  Run("wait 2");
  EXPECT_NEAR(Position().x - before.x, 30, 0.01f);

  target.Destroy();
  // Following took the camera 30 along x, beyond the drag limit of 10; the first drag after the
  // target is gone brings it back inside.
  Drag({1, 0});
  Run("wait 2");
  EXPECT_NEAR(Position().x, 10, 0.01f);
}

}  // namespace
}  // namespace pebblor
