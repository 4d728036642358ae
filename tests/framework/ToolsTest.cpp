/*
 * Checks the small tools that the rest of the game builds on: single-instance components, the
 * object pool, delays, rounding, curved paths, counting labels and fitting to the screen. The
 * tests build nodes from Lua templates or directly in the scene, let frames or seconds pass, and
 * then look at what the nodes have become. Tests with templates of their own write the files first
 * and then call UseOwnData.
 */
#include <algorithm>

#include "framework/FrameworkTest.h"
#include "framework/MyBezier.h"
#include "framework/ObjectPool.h"
#include "framework/TimeDelayCtrl.h"
#include "framework/TimeMgr.h"
#include "framework/ToolMgr.h"
#include "framework/Util.h"
#include "framework/components/AnimText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {

namespace {

using ToolsTest = FrameworkTest;

TEST_F(ToolsTest, ASecondSingletonComponentDestroysItsNode) {
  // Instance() has already put one into the scene, so the component added next is the surplus one
  // and takes its whole node with it.
  TimeDelayCtrl& first = TimeDelayCtrl::Instance();
  Node::Create("Second").AddComponent<TimeDelayCtrl>();
  EXPECT_EQ(Scene::Root().Find("Second"), nullptr);
  EXPECT_EQ(Scene::Root().Find<TimeDelayCtrl>("TimeDelayCtrl"), &first);
  EXPECT_TRUE(Logged("has instance destory TimeDelayCtrl"));
}

TEST_F(ToolsTest, ThePoolReusesWhatWasGivenBackAndStillExists) {
  WriteData("Templates/Particle/Dust.lua", "return { 'Puff', pos = { 1, 2, 3 } }");
  UseOwnData();
  ObjectPool& pool = ObjectPool::Instance();
  pool.PlayFx("Dust", 1, {4, 5, 6});
  // The copy is named after the template file, Dust, and not after the name Puff inside it.
  Node& effect = pool.PoolTrans().Get("Dust(Clone)");
  Node& parent = Node::Create("Site");
  // The effect is still playing, so the pool has to make a second copy. Its position is zero and
  // not the 1, 2, 3 of the template.
  Node& second = pool.Get("Particle", "Dust", &parent);
  EXPECT_NE(&second, &effect);
  EXPECT_EQ(second.LocalPosition(), Vec3(0));

  pool.Recycle(second, false);
  // The recycled copy goes down with its parent, so the pool may no longer hand it out. By the end
  // of the wait the effect's one second is over, which makes it the copy to reuse.
  parent.Destroy();
  Wait(1.1f);
  EXPECT_FALSE(effect.ActiveSelf());
  EXPECT_EQ(&pool.Get("Particle", "Dust", nullptr, false), &effect);
  // This call leaves the old position alone, unlike the first Get, which ended at zero.
  EXPECT_EQ(effect.Position(), Vec3(4, 5, 6));
}

TEST_F(ToolsTest, AMissingOrWrongTemplateThrowsAndNamesItWhileAMissingSpriteIsLogged) {
  WriteData("Templates/World/Odd.lua", "return { 'Odd', { 'Inner', Nonsense = {} } }");
  WriteData("Templates/World/Bad.lua", "return { 'Bad',");
  UseOwnData();
  // One template is absent, one names an unknown component on an inner node, and one is not valid
  // Lua. The message for the second gives the full path down to Inner, so that the place can be
  // found.
  for (const auto& [name, error] : {std::pair{"Gone", "there is no template Templates/World/Gone"},
                                    {"Odd", "Templates/World/Odd.lua: node Pool/Odd(Clone)/Inner: Nonsense"},
                                    {"Bad", "the template Templates/World/Bad does not load"}}) {
    EXPECT_THAT([name] { ObjectPool::Instance().Get("World", name); },
                testing::ThrowsMessage<ContentError>(HasSubstr(error)));
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bad.lua"))) << "what Lua says of it";
  EXPECT_EQ(ObjectPool::Instance().PoolTrans().Find("Odd(Clone)"), nullptr) << "nothing is left of a half-made copy";

  Image& image = Node::Create("Icon").AddComponent<Image>();
  Util::SetSprite(&image, "Gone");
  // Two requests for the same missing sprite give two messages in total, so the repeat does not
  // log the pair again.
  Util::SetSprite(&image, "Gone");
  EXPECT_THAT(TakeErrors(), ElementsAre("Load_UISprite: sprite = Atlas/UI/Gone, failed!", "Sprite is null UI/Gone"));
}

TEST_F(ToolsTest, ADelayAddedByAnotherRunsInTheSameFrameOnlyFromALaterSlot) {
  TimeDelayCtrl& delays = TimeDelayCtrl::Instance();
  std::string ran;
  delays.AddDelay(0, [&] { ran += 'a'; });
  // When this runs, the first delay is done and its slot free. c takes that slot, which this frame
  // has already passed, and d takes the one after b, still ahead; hence abd now and c a frame
  // later.
  delays.AddDelay(0, [&] {
    delays.AddDelay(0, [&] { ran += 'c'; });
    delays.AddDelay(0, [&] { ran += 'd'; });
    ran += 'b';
  });
  Frames();
  EXPECT_EQ(ran, "abd");
  Frames(5);
  EXPECT_EQ(ran, "abdc");
}

TEST_F(ToolsTest, RoundingGoesToTheEvenNeighbour) {
  const auto stamp = [](int milliseconds) {
    return TimeMgr::GetTimeStamp(DateTime(std::chrono::milliseconds(milliseconds)));
  };
  // 1500 ms lies halfway between 1 and 2, and 2500 ms between 2 and 3; both go to the even 2. In
  // the same way 0.25 times 10 is 2.5 and goes to 2, while 7.5 goes to 8.
  EXPECT_THAT((std::array{stamp(600), stamp(1500), stamp(2500)}), ElementsAre(1, 2, 2));
  EXPECT_FLOAT_EQ(ToolMgr::FloatRound(0.25f, 10), 0.2f);
  EXPECT_FLOAT_EQ(ToolMgr::FloatRound(0.75f, 10), 0.8f);
}

TEST_F(ToolsTest, APathRoundsItsCornersAndClampsToItsEnds) {
  // With a rounding of 1 the corner at (0, 0, 4) is replaced by a curve from (0, 0, 3) to (-1, 0,
  // 4). Two points in between and the two ends make six.
  const auto path = MyBezier::GetCurvePath(std::array<Vec3, 3>{{{0, 0, 0}, {0, 0, 4}, {-4, 0, 4}}}, 1);
  ASSERT_EQ(path.size(), 6u);
  EXPECT_EQ(path[1], Vec3(0, 0, 3));
  // The turn goes towards negative x, yet x is slightly positive here: the curve swings out a
  // little before it turns.
  EXPECT_LT(glm::distance(path[2], Vec3(2 / 27.f, 0, 3 + 20 / 27.f)), 1e-5f);
  EXPECT_EQ(path[4], Vec3(-1, 0, 4));

  EXPECT_EQ(MyBezier::InterpCurvePath(path, -1).pos, path.front());
  EXPECT_EQ(MyBezier::InterpCurvePath(path, 1.5f).pos, Vec3(0, 0, 1.5f));
  // Looking along positive z is reported as 360 and not 0; looking along negative x, at the end of
  // the path, is 270.
  EXPECT_EQ(MyBezier::InterpCurvePath(path, 1.5f).euler.y, 360);
  EXPECT_EQ(MyBezier::InterpCurvePath(path, 99).pos, path.back());
  EXPECT_NEAR(MyBezier::InterpCurvePath(path, 99).euler.y, 270, 0.01f);
}

// A straight between two corners that is shorter than their roundings, and one to an end that is shorter than its
// corner's: the roundings meet halfway and at the end, and the path runs on along both axes, never back.
TEST_F(ToolsTest, APathRoundsCornersNoFurtherThanItsStraightsAllow) {
  const auto path =
      MyBezier::GetCurvePath(std::array<Vec3, 4>{{{0, 0, 0}, {0, 0, 1}, {0.15f, 0, 1}, {0.15f, 0, 1.1f}}}, 0.2f);
  EXPECT_EQ(path.front(), Vec3(0, 0, 0));
  EXPECT_EQ(path.back(), Vec3(0.15f, 0, 1.1f));
  EXPECT_TRUE(std::ranges::any_of(path, [](Vec3 point) { return glm::distance(point, {0.075f, 0, 1}) < 1e-6f; }));
  // A corner's curve bulges a little beyond its straights.
  constexpr float kBulge = 0.01f;
  for (std::size_t i = 1; i < path.size(); ++i) {
    EXPECT_GE(path[i].x, path[i - 1].x - kBulge) << "back at point " << i;
    EXPECT_GE(path[i].z, path[i - 1].z - kBulge) << "back at point " << i;
    // Equal neighbours would form a piece without length, and so without a direction.
    EXPECT_NE(path[i], path[i - 1]) << "twice at point " << i;
  }
}

TEST_F(ToolsTest, ACountingLabelSkipsItsFirstAndItsSmallSteps) {
  AnimText& label = Node::Create("Count").AddComponent<AnimText>();
  label.SetHeadStr("x");
  label.SetTarget(100);
  // The first target appears at once because there is nothing to count from, and the step of 3 is
  // too small to animate.
  label.SetTarget(103);
  EXPECT_EQ(label.GetText(), "x103");
  label.SetTarget(0);
  // One frame of a quarter second brings 103 down by half, to 51.5, shown as 52. After 0.55
  // seconds in total the count has ended.
  Wait(0.25f, 0.25f);
  EXPECT_EQ(label.GetText(), "x52");
  Wait(0.3f);
  EXPECT_EQ(label.GetText(), "x0");
}

TEST_F(ToolsTest, CanvasKeepsItsHeightWhenTheWindowIsWidened) {
  const auto& rect = Build("return { 'Ui', Rect = {}, Canvas = {}, CanvasAdapt = {} }")->Get<RectTransform>("");
  // The layout is 750 by 1334 units. A wider window keeps the height, so 450 by 600 gives 450 *
  // 1334 / 600 = 1000.5 units across; a taller one keeps the width, so 450 by 900 gives 1500 units
  // in height.
  const std::pair<glm::ivec2, Vec2> cases[] = {{{450, 600}, {1000.5f, 1334}}, {{450, 900}, {750, 1500}}};
  for (const auto& [screen, units] : cases) {
    engine->SetScreenSize(screen);
    Wait(0.1f);
    EXPECT_LT(glm::distance(rect.LocalRect().max - rect.LocalRect().min, units), 1);
  }
}

TEST_F(ToolsTest, AdaptPlacesItsNodeByTheScreensShape) {
  const std::tuple<glm::ivec2, float, float> cases[] = {
      {{750, 1000}, 0.6f, 0}, {{750, 1334}, 1, 0}, {{750, 1500}, 0.9f, -40}};
  for (const auto& [size, scale, y] : cases) {
    engine->SetScreenSize(size);
    // Built anew after each change of size, so this covers the placing of a new node and not the
    // reaction to a later resize. The offset of -40 applies to the tallest shape alone.
    const Node& node = *Build("return { 'Bar', Adapt = { iphoneXOffsetPos = { 0, -40, 0 } } }");
    EXPECT_EQ(node.LocalScale().x, scale);
    EXPECT_EQ(node.LocalPosition().y, y);
  }
}

}  // namespace

}  // namespace pebblor
