#include "framework/LocalSave.h"
#include "model/Model.h"
#include "model/ModelTest.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/boosts/DoubleRVMgr.h"
#include "model/orders/OrderMgr.h"
#include "model/research/ResearchMgr.h"
#include "support/Allocations.h"

namespace pebblor {
namespace {

using TickTest = ModelTest;

TEST_F(TickTest, AllocatesNothingWithEverythingRunning) {
  constexpr int kSand = 10'000;
  LocalSave::SetInt("1_MachineSandCount", kSand);
  LocalSave::SetBool("1_MiningFactoryUnlock", true);
  Start();
  DoubleRVMgr::Instance().AddTime();
  OrderMgr::Instance().CurOrder()->AcceptOrder(0);
  ResearchMgr::Instance().GetInfo(1, 1000)->StartResearch();
  // The banner is asked for once, a few seconds into play.
  Wait(40);

  // The first beat that writes the flow between two commits of the save makes room for what it writes.
  for (int tick = 0; tick < 60 * 5; ++tick) Model::Update();
  const int sand = MachineMgr::Instance().CurInfo()->SandCount();
  const int before = AllocationCount();
  for (int tick = 0; tick < 60 * 60; ++tick) Model::Update();
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_LT(MachineMgr::Instance().CurInfo()->SandCount(), sand);
}

}  // namespace
}  // namespace pebblor
