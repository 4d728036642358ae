/*
 * Builds a small rig from Lua text, steps the engine by chosen frame times and checks which events
 * were heard and where the animated parts stand. Make prepares a new rig and points the fixture's
 * members at it, so a loop can try several in one test. Triggers and flags set on the animator
 * take effect as the engine steps, and an Ear on the same node collects the event texts in order.
 */
#include <gmock/gmock.h>

#include "platform/base/Signal.h"
#include "platform/core/Node.h"
#include "platform/motion/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

// Runs its reaction from inside the event callback, so the animator is changed in the middle of
// its own update. The text is added first, so the event that sets off the reaction is recorded
// too.
struct Ear : Component, AnimationListener {
  void OnAnimationEvent(const AnimationEvent& event) override {
    heard += event.text;
    if (react) react();
  }

  std::string heard;
  Action react;
};

class AnimatorTest : public EngineTest {
 protected:
  // The values are Lua source for the Animator field, pasted in as they are. Arm rests at (1, 0,
  // 0), which the position checks count from.
  void Make(const std::string& values) {
    node = Build("local anim = require('anim') return { 'Rig', Animator = " + values +
                 ", { 'Arm', pos = { 1, 0, 0 }, CanvasGroup = {} }, { 'Belt', Mesh = {} } }");
    ASSERT_TRUE(node);
    animator = node->GetComponent<Animator>();
    ear = &node->AddComponent<Ear>();
    arm = node->Find("Arm");
  }

  // The events are listed out of time order on purpose of the checks: they must be heard as "a",
  // "2", "c". Arm rises 4 in the one second of Dig, so its height is 4 times the position in the
  // clip.
  static constexpr auto kDigger = R"({
    clips = { Idle = {}, Dig = { loop = true, { "Arm", move = { { 0, 0 }, { 1, { 0, 4, 0 } } } },
                                 events = { { 1, "c" }, { 0, "a" }, { 0.5, 2 } } } },
    transitions = { { "Idle", "Dig", when = "Work" }, { "Dig", "Idle", unless = "Work", exit = 0.75, blend = 0.5 } } })";

  Node* node = nullptr;
  Node* arm = nullptr;
  Animator* animator = nullptr;
  Ear* ear = nullptr;
};

TEST_F(AnimatorTest, FiresEveryEventOnceAPassAtAnyFrameTime) {
  for (const float frameTime : {0.25f, 1.f / 64, 1.f / 1024}) {
    Make(kDigger);
    animator->SetSpeed(13);
    animator->SetBool("Work", true);
    // 0.25 s at speed 13 is 3.25 passes: three times "a2c", then the "a" that opens the fourth,
    // with Arm at 4 * 0.25 = 1. The longest frame covers all of it in one step.
    Wait(0.25f, frameTime);
    EXPECT_EQ(ear->heard, "a2ca2ca2ca") << frameTime;
    EXPECT_NEAR(arm->LocalPosition().y, 1, 1e-3f);
  }
}

TEST_F(AnimatorTest, WaitsForTheNextExitTimeAndBlendsToRest) {
  Make(kDigger);
  EXPECT_EQ(animator->ClipLength("Dig"), 1);
  animator->SetBool("Work", true);
  Wait(0.875f, 0.125f);
  // At 0.875 this pass is already beyond the exit at 0.75, so Dig plays on to 1.75. At 2.0 the
  // blend of 0.5 s is half done: the height at the exit, 3, has sunk to 1.5, and the state already
  // reads Idle.
  animator->SetBool("Work", false);
  Wait(1.125f, 0.125f);
  EXPECT_EQ(ear->heard, "a2ca2");
  EXPECT_EQ(animator->State(), "Idle");
  EXPECT_EQ(arm->LocalPosition(), Vec3(1, 1.5f, 0));
  Wait(1);
  EXPECT_EQ(arm->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(AnimatorTest, AListenerMayTakeItOver) {
  const Action reactions[] = {[this] { animator->Reset(); }, [this] { node->SetActive(false); },
                              [this] { animator->SetEnabled(false); }};
  for (const Action& reaction : reactions) {
    Make(kDigger);
    animator->SetBool("Work", true);
    engine->Step(0.25f);
    // Set after the first step, which has heard "a", so the reaction first runs on "2". The high
    // speed would bring many more events if the animator went on. When it is disabled, Arm stays
    // at the height of that event, 4 * 0.5.
    ear->react = reaction;
    animator->SetSpeed(100);
    Frames(3);
    EXPECT_EQ(ear->heard, "a2");
    EXPECT_EQ(arm->LocalPosition().y, animator->Enabled() ? 0 : 2);
  }
}

TEST_F(AnimatorTest, ATriggerPlaysOnceAndRestarts) {
  Make(R"(anim.onTrigger("Add", { { "Arm", alpha = { { 0, 0 }, { 1, 0.5 } } },
                                  { "Belt", active = { { 0, false }, { 0.5, true } } }, events = { { 1, "x" } } }))");
  for (int i = 0; i < 2; ++i) {
    // The second trigger starts the clip over: alpha is 0.125 again, not 0.25. The first play
    // never gets to its event at 1, so "x" is heard once.
    animator->SetTrigger("Add");
    engine->Step(0.25f);
    EXPECT_EQ(node->Get<CanvasGroup>("Arm").Alpha(), 0.125f);
    EXPECT_FALSE(node->Get("Belt").ActiveSelf());
  }
  Wait(3);
  EXPECT_EQ(ear->heard, "x");
  EXPECT_EQ(node->Get<CanvasGroup>("Arm").Alpha(), 1);
}

TEST_F(AnimatorTest, ACopyMadeInMotionKeepsTheRestPose) {
  Make("{ clip = anim.bob(2, 1, 'Arm') }");
  Wait(0.5f);
  const Node& copy = node->Clone(nullptr);
  Wait(0.5f);
  // The height counts from the rest height 0, not from where Arm was when copied.
  EXPECT_NEAR(copy.Get("Arm").LocalPosition().y, 2, 0.01f);
}

TEST_F(AnimatorTest, TheCommonClipsMoveTheirNode) {
  for (const std::string clip : {"pulse(2, 1)", "spin({ 0, 360, 0 }, 1)", "pop(2, 1)", "shake(10, 1, 2)"}) {
    Make("anim.onTrigger('On', anim." + clip + ")");
    animator->SetTrigger("On");
    Wait(0.3f);
    EXPECT_NE(node->WorldMatrix(), Mat4(1)) << clip;
  }
  Make("{ clip = anim.scroll(1, 'Belt'), phase = 0.5 }");
  // Phase 0.5 plus a quarter second at 1 per second gives 0.75.
  engine->Step(0.25f);
  EXPECT_EQ(node->Get<MeshRenderer>("Belt").CurMaterial().TextureOffset(), Vec2(0, 0.75f));
}

TEST_F(AnimatorTest, MistakesAreReportedAndNeverHang) {
  // Two unconditional transitions between empty clips form a circle that takes no time; stepping
  // the frames must still end.
  Make("{ clips = { Idle = {}, B = {} }, transitions = { { 'Idle', 'B' }, { 'B', 'Idle' } } }");
  Make("{ clip = anim.bob(1, 1, 'Leg') }");
  Frames(3);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Leg")));
  // Unlike the missing node above, these mistakes make Build itself fail, each with a single
  // error.
  for (const std::string values : {"clip = { { spin = { { 0, 1 } } } }", "clip = { { pos = { { 1, 0 }, { 0, 0 } } } }",
                                   "clip = { length = 1, events = { { 2 } } }", "transitions = { { '*', 'Gone' } }"}) {
    EXPECT_FALSE(Build("return { 'Rig', Animator = { " + values + " } }"));
    EXPECT_EQ(TakeErrors().size(), 1) << values;
  }
}

}  // namespace
}  // namespace pebblor
