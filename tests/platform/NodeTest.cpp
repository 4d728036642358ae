/*
 * Checks the life cycle of nodes and components, their placement in space and the limit on a
 * frame's length. Probe components write the callbacks they get, after their node's name, into one
 * list kept in the Registry, so the order across several nodes can be compared as a whole.
 * TakeSteps empties that list as it reads it, so a comparison covers just what happened since the
 * previous call.
 */
#include <gmock/gmock.h>

#include "platform/base/Signal.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Steps {
  std::vector<std::string> taken;
};

std::vector<std::string> TakeSteps() { return std::exchange(Registry::Get<Steps>().taken, {}); }

class Probe : public Component {
 public:
  Action onUpdate;
  Action onFocus;

 private:
  void Note(const char* step) { Registry::Get<Steps>().taken.push_back(GetNode().Name() + ' ' + step); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocus(bool focused) override {
    Note(focused ? "focus" : "blur");
    if (onFocus) onFocus();
  }
  void OnQuit() override { Note("quit"); }
  void OnUpdate() override {
    Note("update");
    if (onUpdate) onUpdate();
  }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-3) << "axis " << axis;
}

using NodeTest = EngineTest;

TEST_F(NodeTest, ComponentStepsFollowTheNodesActivity) {
  Node& parent = Node::Create("parent");
  parent.SetActive(false);
  Node& node = Node::Create("a", &parent);
  // Added under an inactive parent, so even the create step is held back until the parent is
  // shown.
  node.AddComponent<Probe>();
  Frames();
  EXPECT_THAT(TakeSteps(), IsEmpty());

  parent.SetActive(true);
  Frames(2);
  EXPECT_THAT(TakeSteps(), ElementsAre("a create", "a enable", "a first", "a update", "a update"));

  parent.SetActive(false);
  Frames();
  parent.SetActive(true);
  Frames();
  EXPECT_THAT(TakeSteps(), ElementsAre("a disable", "a enable", "a update"));

  engine->SetFocus(false);
  // The repeat changes nothing, so a single blur is expected below.
  engine->SetFocus(false);
  engine->Quit();
  // Taken before the node goes. It must have expired right after Destroy, without a frame in
  // between.
  const auto lifetime = node.Lifetime();
  parent.Destroy();
  EXPECT_THAT(TakeSteps(), ElementsAre("a blur", "a quit", "a disable", "a destroy"));
  EXPECT_TRUE(lifetime.expired());
}

TEST_F(NodeTest, AnUpdateMayDestroyAddAndThrow) {
  Node& a = Node::Create("a");
  Node& b = Node::Create("b");
  a.AddComponent<Probe>().onUpdate = [&] {
    // The node goes while its own callback runs: disable and destroy are noted at once, yet the
    // callback goes on and still uses the node.
    a.Destroy();
    b.Destroy();
    Node::Create("new").AddComponent<Probe>();
    a.Get("missing");
  };
  b.AddComponent<Probe>();
  Node::Create("c").AddComponent<Probe>();
  TakeSteps();

  Frames(2);
  // The throw ends a's callback but not the frame, so c still updates. The new node is created at
  // once but has its first step in the next frame, ahead of that frame's updates.
  EXPECT_THAT(TakeSteps(),
              ElementsAre("a first", "b first", "c first", "a update", "a disable", "a destroy", "b disable",
                          "b destroy", "new create", "new enable", "c update", "new first", "c update", "new update"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing")));
}

TEST_F(NodeTest, WhatIsDestroyedAsFocusChangesHearsNoMore) {
  Probe& first = Node::Create("a").AddComponent<Probe>();
  Probe& second = Node::Create("b").AddComponent<Probe>();
  first.onFocus = [&] { second.GetNode().Destroy(); };
  TakeSteps();

  Engine::Current().SetFocus(false);
  EXPECT_THAT(TakeSteps(), ElementsAre("a blur", "b disable", "b destroy"));
}

TEST_F(NodeTest, SpaceIsLeftHandedAndTurnsZThenXThenY) {
  ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
  ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
  // Z turns right to up, X turns up to forward, and Y turns forward back to right. Another order
  // would end elsewhere.
  ExpectNear(FromEuler({90, 90, 90}) * kRight, kRight);
  // At a pitch of 90, yaw and roll turn about the same axis, so many angles give one rotation; the
  // answer with z 0 is expected.
  for (const Vec3 angles : {Vec3(45, 35, 0), Vec3(350, 270, 10), Vec3(90, 30, 0)}) {
    ExpectNear(ToEuler(FromEuler(angles)), angles);
  }
  ExpectNear(ToEuler(LookRotation({-1, 0, 0})), {0, 270, 0});
}

TEST_F(NodeTest, ANewParentKeepsTheWorldOrTheLocalPlacement) {
  Node& parent = Node::Create("parent");
  parent.SetLocalPosition({1, 0, 0});
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale(2);
  Node& node = Node::Create("node");
  node.SetLocalPosition({3, 0, 0});

  node.SetParent(&parent);
  ExpectNear(node.Position(), {3, 0, 0});
  // The offset (2, 0, 0) turned back by 90 degrees is (0, 0, 2), and halved by the scale (0, 0,
  // 1).
  ExpectNear(node.LocalPosition(), {0, 0, 1});
  ExpectNear(node.Forward(), kForward);
  ExpectNear(node.WorldScale(), Vec3(1));

  parent.SetLocalPosition({5, 0, 0});
  ExpectNear(node.Position(), {7, 0, 0});

  parent.SetLocalScale(0);
  node.SetPosition({1, 2, 3});
  // A scale of 0 has no inverse, so the local position becomes 0 instead of infinite or NaN.
  ExpectNear(node.LocalPosition(), Vec3(0));

  node.SetLocalPosition({0, 4, 0});
  node.SetParent(nullptr, Keep::Local);
  ExpectNear(node.Position(), {0, 4, 0});
  EXPECT_EQ(node.Parent(), nullptr);
}

TEST_F(NodeTest, AFrameCountsForAThirdOfASecondAtMost) {
  Time::SetScale(0.5f);
  // Ten seconds are cut to a third first and scaled after that, which gives a sixth.
  engine->Step(10);
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1.f / 3);
  EXPECT_FLOAT_EQ(Time::Delta(), 1.f / 6);
}

}  // namespace
}  // namespace pebblor
