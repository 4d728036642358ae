/*
 * Feeds touches and wheel turns to Input and checks who receives them: buttons, triggers, scroll
 * views or colliders in the world. Fed events wait until a frame takes them, so Swipe runs a frame
 * after the press, after each move and after the release. Tap is a swipe without moves.
 */
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/input/Picking.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

constexpr Vec2 kMiddle{375, 667};

struct Touchable : Component {
  void OnPress() override { ++presses; }
  void OnTap() override { ++taps; }

  int presses = 0;
  int taps = 0;
};

class PointerTest : public EngineTest {
 protected:
  void Swipe(Vec2 from, Vec2 by, int frames = 5) {
    Input::FeedTouchDown(0, from);
    Frames();
    for (int i = 1; i <= frames; ++i) {
      // The last step has a share of 1 and ends exactly at the target. With 0 frames the loop is
      // skipped, and so is the division.
      Input::FeedTouchMove(0, from + by * (static_cast<float>(i) / frames));
      Frames();
    }
    Input::FeedTouchUp(0, from + by);
    Frames();
  }
  void Tap(Vec2 point) { Swipe(point, Vec2(0), 0); }
  void CountClicks(Button& button) {
    button.onClick.AddListener([this] { ++clicks; });
  }

  Node& canvas = *Build("return { 'Canvas', Canvas = {} }");
  int clicks = 0;
};

TEST_F(PointerTest, TapsFedAtOnceAreSeenInSeparateFramesAndDoNotWobble) {
  for (int tap = 0; tap < 2; ++tap) {
    Input::FeedTouchDown(0, kMiddle);
    Input::FeedTouchUp(0, kMiddle + 2.f);
  }
  // The four events were fed without a frame between them, yet one is seen per frame. The release
  // was 2 pixels off, but the position stays where the press was.
  for (const bool down : {true, false, true, false}) {
    Frames();
    EXPECT_EQ(Input::PointerPressed(), down);
    EXPECT_EQ(Input::PointerHeld(), down);
    EXPECT_EQ(Input::PointerReleased(), !down);
    EXPECT_EQ(Input::PointerPosition(), kMiddle);
  }
}

TEST_F(PointerTest, AButtonClicksOnlyWhenReleasedOverItAndUncovered) {
  Node& button = *Build("return { 'Button', Rect = {}, Button = {} }", &canvas);
  CountClicks(*button.GetComponent<Button>());
  Tap(kMiddle + 49.f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.LocalScale(), Vec3(1));

  // Ends 100 from the middle of a button that reaches 50, so the release is outside and does not
  // click.
  Swipe(kMiddle, {100, 0});
  Node& cover = *Build("return { 'Cover', Canvas = { order = 1 }, Button = {} }");
  Tap(kMiddle);
  cover.Destroy();
  Input::FeedTouchDown(0, kMiddle);
  Frames();
  // The button goes between press and release, so the release must find no one to click.
  button.Destroy();
  Input::FeedTouchUp(0, kMiddle);
  Frames(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, LosingFocusLetsGoOfATrigger) {
  auto& trigger = Build("return { 'Hold', Rect = {}, PointerTrigger = {} }", &canvas)->Get<PointerTrigger>("");
  bool held = false;
  trigger.onDown.AddListener([&held] { held = true; });
  trigger.onUp.AddListener([&held] { held = false; });
  Input::FeedTouchDown(0, kMiddle);
  Frames(2);
  EXPECT_TRUE(held);
  // Focus is lost and regained before a frame runs and no release is fed, yet the trigger must
  // hear that it was let go.
  engine->SetFocus(false);
  engine->SetFocus(true);
  Frames();
  EXPECT_FALSE(held);
}

TEST_F(PointerTest, AListClipsGlidesSpringsBackAndDoesNotClickWhenDragged) {
  Node& view = *Build(R"(return { "View", Rect = { size = 400 }, ScrollView = {},
    { "List", Rect = { anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, size = { 400, 3000 } }, Button = { sink = 1 } } })",
                      &canvas);
  CountClicks(view.Get<Button>("List"));
  const auto offset = [&view] { return view.Get<RectTransform>("List").AnchoredPosition().y; };
  Tap(kMiddle);
  // Within the list, which is 3000 tall, but outside the view, which reaches 200 from the middle.
  // Clipping has to stop the click.
  Tap(kMiddle - Vec2(0, 300));
  EXPECT_EQ(clicks, 1);

  Swipe(kMiddle, {0, -150});
  // The list is already at its end, so the drag pulls it past 0, and it springs back once let go.
  EXPECT_LT(offset(), -20);
  Wait(1);
  EXPECT_NEAR(offset(), 0, 0.01);

  Input::FeedWheel(kMiddle, -1);
  Wait(1);
  EXPECT_NEAR(offset(), 120, 1);

  Swipe(kMiddle, {0, 150});
  Wait(0.2f);
  // The offset was 120 and the drag adds 150, so anything past 270 comes from gliding.
  EXPECT_GT(offset(), 400);
  // A tap on a gliding list catches it and is not a click.
  Tap(kMiddle);
  const float caught = offset();
  view.GetComponent<ScrollView>()->SetEnabled(false);
  EXPECT_EQ(clicks, 1);
  Swipe(kMiddle, {0, 150});
  EXPECT_EQ(offset(), caught);
}

TEST_F(PointerTest, TheInterfaceComesBeforeTheNearestCollider) {
  Build("return { 'Camera', pos = { 0, 10, -10 }, rot = { 45, 0, 0 }, Camera = {} }");
  auto& far = Build("return { 'Far', Collider = { size = { 4, 0.1, 4 } } }")->AddComponent<Touchable>();
  auto& near = Build("return { 'Near', pos = { 0, 1, -1 }, rot = { 0, 30, 0 }, scale = 0.5, Collider = {} }")
                   ->AddComponent<Touchable>();
  Tap(kMiddle);
  Swipe(kMiddle, {200, 0});
  // The near box lies on the line from the camera to the far one and takes both gestures. The
  // swipe counts as a press but not as a tap.
  EXPECT_EQ(near.presses, 2);
  EXPECT_EQ(near.taps, 1);
  EXPECT_EQ(far.presses + far.taps, 0);

  Node& sign = *Build(R"(return { "Sign", pos = { 1, 0, 0 }, scale = 0.006, Rect = {}, Button = {},
    Canvas = { world = true, faceCamera = true } })");
  CountClicks(*sign.GetComponent<Button>());
  const Vec2 point = Picking::ScreenPointOf(sign).value();
  EXPECT_EQ(Picking::ReceiverAt(point + 45.f), &sign);
  EXPECT_EQ(Picking::ReceiverAt(point + 55.f), &far.GetNode());
  Tap(point);
  // Ends still over the sign, which reaches about 50 pixels, yet adds no click because it moved.
  Swipe(point, {30, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(far.presses, 0);
}

}  // namespace
}  // namespace pebblor
