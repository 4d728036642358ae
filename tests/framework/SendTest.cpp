/*
 * Checks the message bus: a Listeners object registers callbacks under a SendType, and
 * Send::SendMsg runs them before it returns, passing on the values it was given. Several tests
 * change the registrations or send again from inside a callback, so the order in which callbacks
 * are added decides what they observe.
 */
#include "framework/FrameworkTest.h"
#include "framework/bus/Send.h"
#include "support/Allocations.h"

namespace pebblor {

namespace {

using SendTest = FrameworkTest;

enum class Coin { Gold, Diamond };

struct Counter {
  Counter() { Listen(); }
  void Listen() { listeners.Add(SendType::GoldChange, this, &Counter::Count); }
  void Count() { ++calls; }

  Listeners listeners;
  int calls = 0;
};

TEST_F(SendTest, HandlersTakeTheLeadingValuesAndNothingIsAllocated) {
  Listeners listeners;
  Coin coin = Coin::Gold;
  Vec3 start{0};
  int bareCalls = 0;
  listeners.Add(SendType::ShowFlyCoin, [&](Coin sent, const Vec3& from) { coin = sent, start = from; });
  listeners.Add(SendType::ShowFlyCoin, [&] { ++bareCalls; });

  const int before = AllocationCount();
  Send::SendMsg(SendType::ShowFlyCoin, Coin::Diamond, Vec3(1, 2, 3), 7);
  EXPECT_EQ(AllocationCount(), before);
  // A counter stuck at zero would also satisfy the equality above, so it must have counted
  // something before.
  EXPECT_GT(before, 0);
  EXPECT_EQ(coin, Coin::Diamond);
  EXPECT_EQ(start, Vec3(1, 2, 3));
  EXPECT_EQ(bareCalls, 1);

  // One value is too few for the handler that takes two, and the send throws before the bare
  // handler, added later, gets its turn.
  EXPECT_THROW(Send::SendMsg(SendType::ShowFlyCoin, Coin::Gold), std::out_of_range);
  EXPECT_EQ(bareCalls, 1);
}

TEST_F(SendTest, AMethodIsRegisteredOnceAndLeavesWithItsOwner) {
  {
    Counter counter;
    // The constructor has already added Count for this object; if this counted again, one message
    // would give two calls.
    counter.Listen();
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(Send::ListenerCount(SendType::GoldChange), 1);
  }
  EXPECT_EQ(Send::ListenerCount(), 0);
}

TEST_F(SendTest, ChangesDuringASendCountFromTheNextButTheDestroyedAreNeverCalled) {
  Listeners first;
  std::optional<Counter> cleared;
  std::optional<Counter> added;
  auto destroyed = std::make_unique<Listeners>();
  // Added first, so it runs before the others. The first send still reaches cleared, whose
  // registrations were merely emptied, but not the destroyed object; added has to wait for the
  // second send.
  first.Add(SendType::GoldChange, [&] {
    first.Clear();
    cleared->listeners.Clear();
    destroyed.reset();
    added.emplace();
  });
  cleared.emplace();
  destroyed->Add(SendType::GoldChange, [] { ADD_FAILURE(); });

  Send::SendMsg(SendType::GoldChange);
  EXPECT_EQ(cleared->calls, 1);
  EXPECT_EQ(added->calls, 0);
  Send::SendMsg(SendType::GoldChange);
  EXPECT_EQ(cleared->calls, 1);
  EXPECT_EQ(added->calls, 1);
}

TEST_F(SendTest, ANestedSendEndsBeforeTheOuterGoesOn) {
  Listeners listeners;
  std::vector<int> heard;
  // Depth 0 sends 1, which sends 2, before the recording handler has heard either of the outer
  // values. The innermost is therefore recorded first.
  listeners.Add(SendType::AddOrder, [](int depth) {
    if (depth < 2) Send::SendMsg(SendType::AddOrder, depth + 1);
  });
  listeners.Add(SendType::AddOrder, [&](int depth) { heard.push_back(depth); });
  Send::SendMsg(SendType::AddOrder, 0);
  EXPECT_THAT(heard, ElementsAre(2, 1, 0));
}

}  // namespace

}  // namespace pebblor
