#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <vector>

#include "platform/core/Node.h"
#include "platform/nav/NavAgent.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

// In the world: a yard from (0, 0) to (20, 14) with a shed from (8, 0) to (10, 10), an island east of it, and north of
// it a lane from x 0 to 10 that is too narrow for one agent to pass another.
class NavAgentTest : public EngineTest {
 protected:
  static constexpr float kLaneZ = 15.3f;
  // Between the middles of two agents of the default size that face the same way, when their bodies touch.
  static constexpr float kTouching = 0.36f;

  NavAgentTest() {
    Build(R"(return { "Yard", pos = { 10, 0, 7 }, NavSurface = {
      walk = { { -10, -7, 10, 7 }, { { 12, 0 }, { 15, 0 }, { 12, 3 } }, { -10, 8, 0, 8.6 } },
      block = { { -2, -7, 0, 3 } } } })");
  }

  static NavAgent& Drive(Vec3 from, Vec3 to, float speed = 1) {
    auto& agent = Node::Create("Agent").AddComponent<NavAgent>();
    agent.Warp(from);
    agent.SetSpeed(speed);
    agent.SetDestination(to);
    return agent;
  }
  // Down the lane, facing its way, from and to those x.
  static NavAgent& DriveLane(float from, float to) {
    NavAgent& agent = Drive({from, 0, kLaneZ}, {to, 0, kLaneZ});
    agent.GetNode().SetForward({to - from, 0, 0});
    return agent;
  }
  static float X(const NavAgent& agent) { return agent.GetNode().Position().x; }
};

TEST_F(NavAgentTest, DrivesRoundObstaclesAndEndsExactlyOnItsDestination) {
  const Vec3 destination{12.3f, 0.1f, 1.7f};
  for (const auto& [speed, frameTime] : {std::pair{2.f, kFrame}, {30.f, 0.1f}}) {
    NavAgent& agent = Drive({6, 0.1f, 1}, destination, speed);
    Node& node = agent.GetNode();
    for (float driven = 0; !agent.Arrived(); driven += speed * frameTime) {
      ASSERT_LT(driven, 21.5f);
      engine->Step(frameTime);
      ASSERT_FALSE((Rect{{7.9f, 0}, {10.1f, 10.1f}}.Contains({node.Position().x, node.Position().z})));
    }
    EXPECT_EQ(node.Position(), destination);
    EXPECT_LT(node.Forward().z, -0.9f);

    node.SetPosition(Vec3(-5));
    Frames();
    EXPECT_EQ(node.Position(), Vec3(-5));
  }
}

TEST_F(NavAgentTest, GoesAsNearAsItCan) {
  const struct {
    Vec3 from, to, end;
  } cases[] = {
      {{5, 0, 5}, {-30, 0, 5}, {0.2f, 0, 5}},     {{5, 0, 5}, {8.4f, 0, 5}, {7.8f, 0, 5}},
      {{15, 0, 8}, {22.5f, 0, 8}, {19.8f, 0, 8}}, {{-1, 0, 5}, {3, 0, 5}, {3, 0, 5}},
      {{3, 0, 3}, {3, 0, 3}, {3, 0, 3}},
  };
  for (const auto& c : cases) {
    const NavAgent& agent = Drive(c.from, c.to, 10);
    // One may stand for a moment for where an earlier one stopped.
    Wait(2);
    EXPECT_TRUE(agent.Arrived());
    EXPECT_LT(glm::distance(agent.GetNode().Position(), c.end), 0.08f) << c.to.x;
  }
}

TEST_F(NavAgentTest, PassesOthersAtADistanceAndSharesADestination) {
  const Vec3 west{1, 0, 12};
  const Vec3 east{19, 0, 12};
  const NavAgent* agents[] = {&Drive(west, east, 3), &Drive(east, west, 3), &Drive({5, 0, 12}, {5, 0, 12})};
  float closest = 1;
  // The one that is met standing is waited for at most a second and a half.
  for (int frame = 0; frame < 460; ++frame) {
    Frames();
    for (int i = 0; i < 3; ++i) {
      closest =
          std::min(closest, glm::distance(agents[i]->GetNode().Position(), agents[(i + 1) % 3]->GetNode().Position()));
    }
  }
  EXPECT_GT(closest, 0.3f);
  EXPECT_EQ(agents[0]->GetNode().Position(), east);

  const NavAgent& late = Drive(west, east, 20);
  Wait(4);
  EXPECT_EQ(late.GetNode().Position(), east);
}

TEST_F(NavAgentTest, OneOfARingOfWaitsGoesOnAtOnce) {
  // Each stands nose to tail with the next on a side of a triangle, so each waits for the next, the last for the first.
  constexpr float kSide = 0.4f;
  const Vec3 centre{15, 0, 7};
  std::vector<Vec3> corners;
  for (int i = 0; i < 3; ++i) {
    const float angle = glm::radians(120.f * static_cast<float>(i));
    corners.push_back(centre + kSide / std::sqrt(3.f) * Vec3(std::cos(angle), 0, std::sin(angle)));
  }
  std::vector<NavAgent*> ring;
  for (int i = 0; i < 3; ++i) {
    const Vec3 way = corners[(i + 1) % 3] - corners[i];
    ring.push_back(&Drive(corners[i], corners[i] + 4.f * way));
    ring.back()->GetNode().SetForward(way);
  }

  // Well within the patience that would free it otherwise.
  Wait(0.5f);
  const auto moved = std::ranges::count_if(
      std::views::iota(0, 3), [&](int i) { return glm::distance(ring[i]->GetNode().Position(), corners[i]) > 0.1f; });
  EXPECT_GE(moved, 1);
  Wait(5);
  EXPECT_TRUE(std::ranges::all_of(ring, &NavAgent::Arrived));
}

TEST_F(NavAgentTest, StandsASecondAndAHalfForOneInItsWayAndThenGoesOn) {
  auto& standing = Node::Create("Agent").AddComponent<NavAgent>();
  standing.Warp({3, 0, kLaneZ});
  standing.GetNode().SetForward({1, 0, 0});
  const NavAgent& agent = DriveLane(1, 6);

  // In seconds.
  std::optional<double> stopped;
  std::optional<double> started;
  float gap = 0;
  for (double time = 0; !agent.Arrived() && time < 10; time += kFrame) {
    const float before = X(agent);
    Frames();
    const bool stands = X(agent) - before < 0.001f;
    if (stands && !stopped) {
      stopped = time;
      gap = X(standing) - X(agent);
    }
    if (!stands && stopped && !started) started = time;
  }
  ASSERT_TRUE(stopped && started);
  EXPECT_GT(gap, kTouching) << "it stops short of the other";
  EXPECT_NEAR(*started - *stopped, 1.5, 2 * kFrame);
  EXPECT_EQ(X(agent), 6);
}

TEST_F(NavAgentTest, QueuesBehindAHeldOneUntilItIsLetGo) {
  NavAgent& held = DriveLane(4, 8);
  held.SetHeld(true);
  // The one at the back queues behind one that queues.
  const NavAgent* queue[] = {&held, &DriveLane(2, 7), &DriveLane(0.5f, 6)};

  Wait(5);
  EXPECT_EQ(X(held), 4);
  for (int i = 1; i < 3; ++i) {
    EXPECT_GT(X(*queue[i]), X(*queue[i - 1]) - 2 * kTouching) << i << " drove up to the one ahead";
    EXPECT_LT(X(*queue[i]), X(*queue[i - 1]) - kTouching) << i << " keeps short of it";
  }

  held.SetHeld(false);
  Wait(8);
  for (const NavAgent* agent : queue) EXPECT_TRUE(agent->Arrived());
  EXPECT_EQ(X(*queue[2]), 6);
}

}  // namespace
}  // namespace pebblor
