/*
 * Checks when routines resume and what ends them. Each adds a letter to marks once its wait is
 * over, so the string shows which resumed and in what order.
 */
#include "platform/core/Node.h"
#include "platform/core/Routines.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

class RoutineTest : public EngineTest {
 protected:
  template <class Wait>
  Routine Mark(Wait wait, char mark) {
    co_await wait;
    marks += mark;
  }

  Routine StopSelf() {
    co_await NextFrame{};
    // Stopping takes effect at the next wait: 'a' is still added, 'b' is not.
    self.Stop();
    marks += 'a';
    co_await NextFrame{};
    marks += 'b';
  }

  Component& host = Node::Create("host").AddComponent<Component>();
  RoutineHandle self;
  std::string marks;
};

TEST_F(RoutineTest, ResumesWhenItsWaitIsOver) {
  Time::SetScale(0.5f);
  host.StartRoutine(Mark(EndOfFrame{}, 'e'));
  host.StartRoutine(Mark(NextFrame{}, 'n'));
  host.StartRoutine(Mark(UnscaledSeconds{1}, 'u'));
  const RoutineHandle scaled = host.StartRoutine(Mark(Seconds{1}, 's'));
  host.StartRoutine(Mark(scaled, 'r'));

  // At half speed the unscaled second ends with frame 60 and the scaled one with frame 120, where
  // the routine waiting for it follows at once.
  Frames(59);
  EXPECT_EQ(marks, "ne");
  Frames();
  EXPECT_EQ(marks, "neu");
  Frames(60);
  EXPECT_EQ(marks, "neusr");
  EXPECT_FALSE(scaled.IsRunning());
  EXPECT_EQ(Registry::Get<Routines>().Count(), 0u);
}

TEST_F(RoutineTest, EndsWhenStoppedOrWhenItsNodeIsHidden) {
  self = host.StartRoutine(StopSelf());
  host.StartRoutine(Mark(NextFrame{}, 'x')).Stop();
  Frames(3);
  self.Stop();

  host.StartRoutine(Mark(NextFrame{}, 'y'));
  host.GetNode().SetActive(false);
  // A hidden host starts nothing, and showing it again does not revive 'y'.
  EXPECT_FALSE(host.StartRoutine(Mark(NextFrame{}, 'z')).IsRunning());
  host.GetNode().SetActive(true);
  Frames(3);
  EXPECT_EQ(marks, "a");
}

}  // namespace
}  // namespace pebblor
