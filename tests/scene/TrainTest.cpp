/*
 * Loads trains by hand through Use, lets game time pass with Run, and then reads slots, movement
 * and brick nodes. A full train with no pending use leaves slot 0, comes back empty, and the
 * trains behind it move up. An order or a world change can interrupt that cycle, and the line must
 * recover with its trains in place and no bricks left over.
 */
#include "model/areas/machine/MachineMgr.h"
#include "model/orders/OrderMgr.h"
#include "model/worlds/WorldMgr.h"
#include "play/GameTest.h"
#include "scene/transport/train/TrainCtrl.h"

namespace pebblor {
namespace {

// Each test is over before the first forklift has anything to deliver.
class TrainTest : public GameTest {
 protected:
  static constexpr int kMoreThanFits = 100;

  static TrainCtrlView& Line() { return *TrainCtrl::Instance().CtrlView(); }
  static TrainView& Train(int index) { return *Line().InUseTrainList()[index]; }
  static std::size_t BricksShown() { return NodePath::FindAll("Carriages/*/*").size(); }
  // The scale has to be exactly 1 while the position may be off by 0.01, so a train not yet at
  // full size does not count.
  static bool StandsAtItsSlot(const TrainView& train) {
    return train.Go().ActiveInScene() && !train.InMove() && train.Go().LocalScale() == Vec3(1) &&
           glm::distance(train.Go().Position(), train.Pos()) < 0.01f;
  }
  static void Fill(TrainView& train) {
    for (TrainCarriageView& carriage : train.Carriages()) carriage.Use(false, 1, kMoreThanFits);
  }
};

TEST_F(TrainTest, AFullTrainWaitsForItsLastForkliftThenLeavesAndReturnsEmpty) {
  StartPastTutorial();
  TrainView& train = Train(0);
  TrainCarriageView& first = *train.GetCanUseCarriage();
  first.Use(false, 2, 5);
  EXPECT_EQ(BricksShown(), 5u);
  // Five bricks are already aboard, so 13 of these 100 fit and the carriage stops at 18.
  first.Use(false, 2, kMoreThanFits);
  EXPECT_EQ(BricksShown(), 18u);

  // This pending use keeps the train waiting although its carriages are then loaded; the call with
  // false below releases it.
  first.Use(true);
  train.GetCanUseCarriage()->Use(false, 1, kMoreThanFits);
  EXPECT_FALSE(train.InMove());
  EXPECT_EQ(Line().GetCanUseTrainView(Vec3(0)), nullptr);

  first.Use(false);
  Run("wait 4.8");
  EXPECT_EQ(train.GetCanUseCarriage(), nullptr);
  Run("wait 0.3");
  EXPECT_TRUE(StandsAtItsSlot(train));
  EXPECT_EQ(train.GetCanUseCarriage(), &first);
  EXPECT_EQ(BricksShown(), 0u);
}

TEST_F(TrainTest, OnlyTheFirstSlotIsLeftAndTheQueueMovesUp) {
  StartPastTutorial({"1_MachineAreaLv 2", "1_MachineLv 3"});
  EXPECT_EQ(Line().GetCanUseTrainView(Train(1).Pos()), &Train(1));
  Fill(Train(1));
  EXPECT_FALSE(Train(1).InMove());
  EXPECT_EQ(Line().GetCanUseTrainView(Train(1).Pos() + kRight), &Train(2));

  Fill(Train(0));
  Run("wait 8");
  // Train 0 leaves first and queues last, giving 1, 2, 0; the already full train 1 then reaches
  // slot 0 and leaves too, giving 2, 0, 1. The list index stays with the train, so it differs from
  // the slot.
  for (const auto& [train, slot] : {std::pair(2, 0), {0, 1}, {1, 2}}) {
    EXPECT_EQ(Train(train).CurPosID(), slot);
    EXPECT_TRUE(StandsAtItsSlot(Train(train))) << train;
  }
  EXPECT_EQ(BricksShown(), 0u);
}

TEST_F(TrainTest, ATrainBoughtDuringAnOrderComesBackWithTheOthers) {
  StartPastTutorial();
  Train(0).GetCanUseCarriage()->Use(false, 1, 3);
  OrderMgr::Instance().CurOrder()->AcceptOrder(0);
  MachineMgr::Instance().GetData(MachineDataType::MachineLv)->LvUp(true, false);
  Train(0).Carriages()[0].Use(false, 1, 3);
  Run("wait 3");
  EXPECT_FALSE(IsShown("Trains/*"));

  OrderMgr::Instance().CurOrder()->RandomOrder();
  Run("wait 3");
  ASSERT_EQ(Line().InUseTrainList().size(), 2u);
  EXPECT_TRUE(StandsAtItsSlot(Train(0)));
  EXPECT_TRUE(StandsAtItsSlot(Train(1)));
  EXPECT_EQ(BricksShown(), 0u);
}

TEST_F(TrainTest, AWorldWithTheSameLookHasItsOwnNumberOfTrains) {
  StartPastTutorial({"1_MachineAreaLv 2", "1_MachineLv 3"});
  const Vec3 firstSlot = Train(0).Pos();
  Fill(Train(0));
  // A round trip takes about 5 seconds, so the world changes while the train is still away.
  Run("wait 2.4");

  WorldMgr::Instance().ChangeWorld(4);
  Run("wait 4");
  EXPECT_EQ(NodePath::FindAll("Trains/*").size(), 1u);
  EXPECT_EQ(Train(0).Pos(), firstSlot);
  EXPECT_TRUE(StandsAtItsSlot(Train(0)));
  EXPECT_EQ(BricksShown(), 0u);
}

}  // namespace
}  // namespace pebblor
