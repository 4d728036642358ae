#include "framework/LocalSave.h"
#include "model/Model.h"
#include "model/ModelTest.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/boosts/DoubleRVMgr.h"
#include "model/orders/OrderMgr.h"
#include "model/research/ResearchMgr.h"
#include "platform/store/KeyValueStore.h"
#include "support/Allocations.h"

namespace pebblor {
namespace {

using TickTest = ModelTest;

TEST_F(TickTest, AllocatesOnlyOnTheBeatWithEverythingRunning) {
  constexpr int kSand = 10'000;
  LocalSave::SetInt("1_MachineSandCount", kSand);
  LocalSave::SetBool("1_MiningFactoryUnlock", true);
  Start();
  DoubleRVMgr::Instance().AddTime();
  OrderMgr::Instance().CurOrder()->AcceptOrder(0);
  ResearchMgr::Instance().GetInfo(1, 1000)->StartResearch();
  // The banner is asked for once, a few seconds into play.
  Wait(40);

  // Each frame commits the save, as in play. Only the beat, every 5 s, writes: the save's changes take an entry for
  // each value that moved, until the commit.
  const int sand = MachineMgr::Instance().CurInfo()->SandCount();
  int allocatingTicks = 0;
  for (int tick = 0; tick < 60 * 60; ++tick) {
    const int before = AllocationCount();
    Model::Update();
    KeyValueStore::Current().Commit();
    if (AllocationCount() > before) ++allocatingTicks;
  }
  EXPECT_LE(allocatingTicks, 60 / 5);
  EXPECT_LT(MachineMgr::Instance().CurInfo()->SandCount(), sand);
}

}  // namespace
}  // namespace pebblor
