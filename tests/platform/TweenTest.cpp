/*
 * Checks tweens and splines by stepping the engine a known time and comparing where nodes end up.
 * The tweens are started on a node, the clock is moved by Step, Wait or Frames, and a shared
 * counter tells how many completions ran. The spline case instead sets a follower's distance
 * directly and reads its place and heading in the world.
 */
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/motion/Spline.h"
#include "platform/motion/Tween.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

class TweenTest : public EngineTest {
 protected:
  Node& node = Node::Create("Node");
  int completed = 0;
  const Action count = [this] { ++completed; };
};

TEST_F(TweenTest, EasesOutFromWhereItIsAfterItsDelay) {
  const Tween tween = Tween::MoveX(node, 12, 0.5f).SetDelay(0.5f).OnComplete(count);
  engine->Step(0.25f);
  node.SetPosition({4, 1, 0});
  Wait(0.5f, 0.25f);
  // After 0.75 s the tween is halfway, where the ease-out has covered three quarters: 4 + 0.75 *
  // (12 - 4) = 10. Starting from 4 shows that the start is read after the delay, not when the
  // tween is made.
  EXPECT_EQ(node.Position(), Vec3(10, 1, 0));
  Wait(1);
  EXPECT_EQ(node.Position(), Vec3(12, 1, 0));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrDestroyed) {
  Node& doomed = Node::Create("Doomed");
  const Tween killed = Tween::Scale(node, 2, 1).OnComplete(count);
  // Started before the orphan and just as short, so that the orphan's node is gone before the
  // orphan can complete.
  Tween::Move(node, kUp, 0).OnComplete([&] { doomed.Destroy(); });
  const Tween orphan = Tween::Move(doomed, kUp, 0).OnComplete(count);
  killed.Kill();
  Wait(2);
  // The handle outlives its tween, and calls on it must still be harmless.
  orphan.SetUnscaled().Kill();
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(node.LocalScale(), Vec3(1));
  EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(TweenTest, OneStartedByACompletionWaitsForTheNextStep) {
  // Two equal points and no duration give a path without length, which must still complete and
  // leave a valid position.
  Tween::Path(node, {Vec3(0), Vec3(0)}, 0, PathType::CatmullRom).OnComplete([this] {
    // A negative duration ends on the tween's first step, which is the next frame and not the one
    // that started it.
    Tween::Move(node, kUp, -1).OnComplete(count);
  });
  Frames();
  EXPECT_EQ(node.Position(), Vec3(0));
  Frames();
  EXPECT_EQ(node.Position(), kUp);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TurnsTheShortWayOnUnscaledTime) {
  Time::SetScale(0);
  node.SetEuler({0, 20, 0});
  Tween::Rotate(node, {0, 300, 0}, 0.5f).SetEase(Ease::Linear).SetUnscaled();
  Tween::Move(node, kUp, 0.1f);
  engine->Step(0.25f);
  // From 20 to 300 the short way is -80 degrees, so half the time gives 20 - 40 = -20, read back
  // as 340.
  EXPECT_NEAR(node.Euler().y, 340, 0.01f);
  EXPECT_EQ(node.Position(), Vec3(0));
}

TEST_F(TweenTest, FollowsUnevenPointsAtEvenSpeed) {
  const std::vector<Vec3> points{{0, 0, 0}, {0.5f, 0.2f, 0}, {4, 2, 0}, {5, 0, 1}};
  const float stride = Curve(points, PathType::CatmullRom).Length() / 60;
  Tween::Path(node, points, 1, PathType::CatmullRom).SetEase(Ease::Linear);
  for (int frame = 0; frame < 60; ++frame) {
    const Vec3 before = node.Position();
    Frames();
    // The distance is measured straight across while the stride lies along the curve, so bends
    // make it slightly shorter; 3% allows for that.
    EXPECT_NEAR(glm::distance(before, node.Position()), stride, stride * 0.03f);
  }
  // One more frame takes the tween past its end even if sixty frame times add up to just under a
  // second.
  Frames();
  EXPECT_EQ(node.Position(), points.back());
}

TEST(Ease, EveryKindIsContinuous) {
  for (const auto& [name, ease] : kEnumerators<Ease>) {
    // Steps of 0.001 may change the value by at most 0.01, so a jump fails but a slope of up to 10
    // passes.
    for (int i = 0; i < 1000; ++i) ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.01f) << name;
  }
}

using SplineTest = EngineTest;

TEST_F(SplineTest, PutsItsFollowerAtADistanceInTheWorld) {
  Node& road = *Build(R"(return { "Road", pos = { 10, 0, 0 }, scale = 2,
    Spline = { points = { { 0, 0, 0 }, { 2, 0, 0 }, { 2, 0, 2 } }, radius = 1 }, { "Follower", SplineFollower = {} } })");
  const float length = road.Get<Spline>("").Length();
  // The corner is rounded to a quarter circle of radius 1, leaving 1 + pi/2 + 1, and the scale of
  // 2 doubles that to 4 + pi.
  EXPECT_NEAR(length, 4 + 3.1416f, 0.01f);

  const struct {
    float distance;
    Vec3 position;
    float yaw;
  } cases[] = {{-1, {10, 0, 0}, 90}, {1, {11, 0, 0}, 90}, {length / 2, {13.414f, 0, 0.586f}, 45}, {99, {14, 0, 4}, 0}};
  for (const auto& c : cases) {
    road.Get<SplineFollower>("Follower").SetDistance(c.distance);
    EXPECT_LT(glm::distance(road.Get("Follower").Position(), c.position), 0.01f) << c.distance;
    EXPECT_NEAR(road.Get("Follower").Euler().y, c.yaw, 0.1f) << c.distance;
  }
}

}  // namespace
}  // namespace pebblor
