/*
 * Checks that no sand is lost or doubled when the way from the auto area's store to the machine is
 * interrupted. The test fills the store, waits until about half of the lots have left the belt,
 * then runs the interruption given as its parameter. It compares the total at once, and again when
 * the store has run empty.
 */
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/worlds/WorldMgr.h"
#include "play/GameTest.h"

namespace pebblor {
namespace {

constexpr int kStore = 100;
// Ten units of sand make one lot, so the full store puts 10 lots on the belt.
constexpr int kLotsInStore = kStore / 10;

class AutoAreaBatchTest;
// What cuts a batch of lots short, once half of it has reached the machine.
using Interruption = void (*)(AutoAreaBatchTest&);

class AutoAreaBatchTest : public GameTest, public testing::WithParamInterface<std::pair<const char*, Interruption>> {
 public:
  static void Restart(AutoAreaBatchTest& test) { test.Run("restart"); }
  static void TravelAndReturn(AutoAreaBatchTest& test) {
    // The trip ends in world 1, which the test needs because the totals read the current world.
    for (const int world : {2, 1}) {
      WorldMgr::Instance().ChangeWorld(world);
      ASSERT_TRUE(test.WaitUntil([] { return IsOpen("BattleWindow") && !IsOpen("LoadingWindow"); }, 10));
    }
  }

 protected:
  static float Store() { return AutoAreaMgr::Instance().CurInfo()->SandCount(); }
  static int LotsOnBelt() { return static_cast<int>(NodePath::FindAll("Sand_content/Product").size()); }

  // The auto area's sand in the store and in the machine, bricks included. No truck reaches the crane this early.
  static float Total() {
    MachineInfo& machine = *MachineMgr::Instance().CurInfo();
    float total = Store() + static_cast<float>(machine.SandCount());
    // GetStation gives null past the last station, which ends the loop.
    for (int station = 0; StationInfo* info = machine.GetStation(station); ++station) total += info->CurItemCount();
    return total;
  }
};

TEST_P(AutoAreaBatchTest, WhatLeftTheStoreIsInTheMachineOrBackInTheStore) {
  StartPastTutorial({"World_2_Unlock 1", "1_AutoAreaUnlock 1", Format("1_AutoAreaSandCount {0}.0", kStore)});
  ASSERT_TRUE(WaitUntil([] { return LotsOnBelt() == kLotsInStore; }, 5));
  ASSERT_TRUE(WaitUntil([] { return LotsOnBelt() <= kLotsInStore / 2; }, 12));

  // A failed ASSERT inside the interruption returns only from that function, so the failure has to
  // be caught here to stop the test.
  ASSERT_NO_FATAL_FAILURE(GetParam().second(*this));
  ASSERT_EQ(WorldMgr::Instance().CurWorldID(), 1);
  // Lots on the belt are not counted by Total(), so any still in transit must already be accounted
  // for in the store or the machine.
  EXPECT_EQ(Total(), kStore);

  ASSERT_TRUE(WaitUntil([] { return Store() == 0; }, 15));
  EXPECT_EQ(Total(), kStore);
}

INSTANTIATE_TEST_SUITE_P(Interruptions, AutoAreaBatchTest,
                         testing::Values(std::pair{"Restart", &AutoAreaBatchTest::Restart},
                                         std::pair{"WorldChange", &AutoAreaBatchTest::TravelAndReturn}),
                         [](const auto& test) { return std::string(test.param.first); });

}  // namespace
}  // namespace pebblor
