#include "platform/core/Node.h"
#include "platform/nav/NavAgent.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

// In the world: a yard from (0, 0) to (20, 14) with a shed from (8, 0) to (10, 10), and an island east of it.
class NavAgentTest : public EngineTest {
 protected:
  NavAgentTest() {
    Build(R"(return { "Yard", pos = { 10, 0, 7 }, NavSurface = {
      walk = { { -10, -7, 10, 7 }, { { 12, 0 }, { 15, 0 }, { 12, 3 } } }, block = { { -2, -7, 0, 3 } } } })");
  }

  static NavAgent& Drive(Vec3 from, Vec3 to, float speed = 1) {
    auto& agent = Node::Create("Agent").AddComponent<NavAgent>();
    agent.Warp(from);
    agent.SetSpeed(speed);
    agent.SetDestination(to);
    return agent;
  }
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

}  // namespace
}  // namespace pebblor
