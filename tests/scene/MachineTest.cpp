/*
 * Plays the production line from sand to money: the crane empties trucks, presses turn sand into
 * bricks on a station's pile, and forklifts carry these to the trains or, while an order runs, to
 * a building site. The tests wait for states of the crane and the forklifts and compare the
 * model's counts with the objects on show. Crane, Forklift and Info look their object up anew at
 * each call, so they stay usable after Visit has changed the world.
 */
#include <algorithm>

#include "model/areas/machine/MachineMgr.h"
#include "model/areas/office/OfficeMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/orders/OrderMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/core/Time.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Curve.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "play/GameTest.h"
#include "scene/NodeQuery.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/machine/ForkliftView.h"
#include "scene/production/machine/MachineCtrlView.h"
#include "scene/transport/truck/TruckView.h"

namespace pebblor {
namespace {

// Seconds a forklift gets to reach its next state; the crane gets twice as long.
constexpr double kTrip = 40;

class MachineTest : public GameTest {
 protected:
  static MachineCtrlView& View() { return *MachineCtrl::Instance().CtrlView(); }
  static MachineInfo& Info() { return *MachineMgr::Instance().CurInfo(); }
  static ForkliftView& Forklift(int index = 0) { return *View().ForkliftList().at(index); }
  static Animator& Crane() { return View().GetNode().Get<Animator>("M_02_05/M_03"); }
  static std::size_t Shown(std::string_view path) { return NodePath::FindAll(path).size(); }
  // A forklift is in the same ToTrain state on its way to a train and to a site, so the
  // destination tells them apart: the town lies at a smaller z than the trains.
  static bool BoundForTown() {
    const float railway = NodePath::Get("Trains").Child(0).Position().z;
    return Forklift().GetNode().GetComponent<NavAgent>()->Destination().z < railway;
  }

  bool Reaches(ForkliftState state) {
    return WaitUntil([&] { return Forklift().State() == state; }, kTrip);
  }
  bool CraneIs(std::string_view state) {
    return WaitUntil([&] { return Crane().State() == state; }, 2 * kTrip);
  }
  // In seconds, of the next one.
  double PourTime() {
    // Called in the middle of a pour this would time just the rest of it, so call it while the
    // crane is in another state.
    EXPECT_TRUE(CraneIs("Pour"));
    const double start = Time::Now();
    EXPECT_TRUE(CraneIs("Return"));
    return Time::Now() - start;
  }
  void Visit(int world) {
    WorldMgr::Instance().ChangeWorld(world);
    // One frame and no more, so that the caller sees the new world before its crane and forklifts
    // have set off.
    driver.Game().Frame();
  }
};

TEST_F(MachineTest, TheCraneTakesTheBoxAndStoresItsLoadOnce) {
  for (const char* world : {"CurWorldID 1", "CurWorldID 2"}) {
    SCOPED_TRACE(world);
    StartPastTutorial({world, "World_2_Unlock 1"});
    ASSERT_TRUE(CraneIs("Pour"));
    const auto trucks = NodePath::Get("TruckCtrl").GetComponentsInChildren<TruckView>();
    const auto truck = std::ranges::find(trucks, TruckState::Unloading, &TruckView::State);
    ASSERT_NE(truck, trucks.end());
    const int load = (*truck)->CurSandCount();
    EXPECT_GT(load, 0);
    EXPECT_TRUE(IsShown("car03_Sand (1)"));
    // During the pour the load is still counted on the truck. It passes to the machine in one go
    // by the time of Return, so the sand is not counted on both sides.
    EXPECT_EQ(Info().SandCount(), 0);

    ASSERT_TRUE(CraneIs("Return"));
    EXPECT_EQ(Info().SandCount(), load);
    EXPECT_EQ((*truck)->CurSandCount(), 0);

    ASSERT_TRUE(CraneIs("Idle"));
    EXPECT_EQ((*truck)->State(), TruckState::Exit);
    EXPECT_FALSE(IsShown("car03_Sand (1)"));
  }
}

TEST_F(MachineTest, APileCountsBricksWhenTheyLandAndThePressesRestWithoutSand) {
  StartPastTutorial();
  MachineCtrl::Instance().AutoAreaAddSand(4);

  ASSERT_TRUE(WaitUntil([] { return Info().GetStation(0)->CurItemCount() == 4; }, 5));
  // The model already has all 4 bricks while the label still says 0, because the label follows the
  // bricks as they land.
  EXPECT_EQ(Run("text Station1/M_csd/M3_boxtip1/Canvas/Text"), "0/40");
  Run("wait 2.5");
  EXPECT_EQ(Run("text Station1/M_csd/M3_boxtip1/Canvas/Text"), "4/40");
  EXPECT_EQ(Shown("Station1/Bricks/*"), 4);
  EXPECT_FALSE(IsShown("Brick_04"));
  EXPECT_FALSE(IsShown("M1/Particle System"));
}

TEST_F(MachineTest, AForkliftTakesWhatItCanCarryAndIsPaidOnDelivery) {
  StartPastTutorial({"1_Station_0_CurItemCount 8"});
  const double price = OfficeMgr::Instance().CurInfo()->GetValue(OfficeDataType::BrickPrice);
  ASSERT_TRUE(Reaches(ForkliftState::Unloading));
  EXPECT_EQ(Forklift().CurCount(), 6);
  EXPECT_EQ(Shown("BrickParent/Bricks_01/*"), 6);
  // Of the 8 saved bricks 6 are on the forks, so 2 are left; the money comes after unloading.
  EXPECT_EQ(Info().GetStation(0)->CurItemCount(), 2);
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 0);

  ASSERT_TRUE(Reaches(ForkliftState::ToStation));
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 6 * price);
  EXPECT_EQ(Run("text coinCount/Canvas/Row/Text"), FormatNumber(6 * price));
  EXPECT_FALSE(IsShown("Bricks_01"));
}

TEST_F(MachineTest, ThePlaceholderWaitsUntilItIsBoughtAndNoTwoLoadAtOnce) {
  StartPastTutorial({"1_Station_0_CurItemCount 40"});
  const Vec3 bay = Forklift(1).GetNode().Position();
  // Both are pressed, but one trail appears: Forklift(1) is not bought yet and ignores its press.
  Forklift(0).GetNode().NotifyPress();
  Forklift(1).GetNode().NotifyPress();
  EXPECT_EQ(Shown("Car_1/Trails"), 1);
  Run("wait 3");
  EXPECT_EQ(Shown("Car_1/Trails"), 0);
  EXPECT_EQ(Forklift(1).GetNode().Position(), bay);
  EXPECT_EQ(MachineCtrl::Instance().GetLastForklift(), &Forklift(0));

  Info().GetData(MachineDataType::ForkliftCount)->LvUp(true, false);
  EXPECT_EQ(MachineCtrl::Instance().GetLastForklift(), &Forklift(1));
  // Expects the wait to time out: for 40 seconds there must be no moment with both forklifts
  // loading.
  EXPECT_FALSE(WaitUntil(
      [] { return Forklift(0).State() == ForkliftState::Loading && Forklift(1).State() == ForkliftState::Loading; },
      kTrip));
  EXPECT_NE(Forklift(1).GetNode().Position(), bay);
}

TEST_F(MachineTest, ALoadFollowsTheOrderToTheSiteAndBack) {
  StartPastTutorial({"1_Station_0_CurItemCount 40"});
  OrderInfo& order = *OrderMgr::Instance().CurOrder();
  ASSERT_TRUE(Reaches(ForkliftState::Unloading));
  order.AcceptOrder(0);
  EXPECT_EQ(Forklift().State(), ForkliftState::ToTrain);
  EXPECT_TRUE(BoundForTown());

  // A slow device must not keep bricks on the forks, or trails on the bricks.
  driver.Game().SetFrameRate(4);
  ASSERT_TRUE(Reaches(ForkliftState::ToStation));
  EXPECT_EQ(order.CurBrick(), 6);
  EXPECT_FALSE(IsShown("Projectile 13"));
  driver.Game().SetFrameRate(60);

  ASSERT_TRUE(Reaches(ForkliftState::ToTrain));
  // Fills the order while a load is under way, which sends the forklift back to a train to sell
  // it.
  order.AddBrick(order.Target());
  EXPECT_FALSE(BoundForTown());
  const double gold = CurrencyMgr::Instance().GetCoin();
  EXPECT_TRUE(WaitUntil([&] { return CurrencyMgr::Instance().GetCoin() > gold; }, kTrip));
  EXPECT_EQ(Shown("Carriages/*/*"), 6u) << "the load must go to a train that can be seen";
}

TEST_F(MachineTest, EveryHouseIsReachedWithoutTouchingAStandingTrain) {
  // Half a train's length and width, with half a forklift's width.
  constexpr Vec2 kClearance{1, 0.3f};
  StartPastTutorial({"1_MachineAreaLv 5", "1_MachineLv 5"});
  const std::vector<Node*> trains = NodePath::FindAll("Trains/*");
  ASSERT_EQ(trains.size(), 5);
  const Vec3 start = Forklift().GetNode().Position();
  // Offset from a house to where a forklift stops in front of it, taken from one house and used
  // for the others.
  const Vec3 stop = NodePath::Get("points/Point").LocalPosition() + 0.5f * kForward;

  for (const Node* site : NodePath::FindAll("Town/*")) {
    for (const Node* house : ChildrenNamed(*site, "B_")) {
      const Vec3 goal = house->Position() + stop;
      const Curve way(NavSurface::Around(start)->FindPath(start, goal), PathType::Linear);
      // A path that gives out on the way ends short of the goal, so the end point is checked
      // before the points between.
      EXPECT_LT(glm::distance(way.PointAt(way.Length()), goal), 0.01f) << house->Path();
      for (float along = 0; along < way.Length(); along += 0.1f) {
        for (const Node* train : trains) {
          const Vec3 gap = glm::abs(way.PointAt(along) - train->Position());
          // Clear on one axis is enough: a gap of 0.4 by 0.35 passes on z, while 0.4 by 0.2 is a
          // collision.
          ASSERT_TRUE(gap.x > kClearance.x || gap.z > kClearance.y) << house->Path() << " past " << train->Name();
        }
      }
    }
  }
}

TEST_F(MachineTest, AWorldChangeDuringAPourLeavesNothingOfIt) {
  StartPastTutorial({"World_4_Unlock 1", "1_Station_0_CurItemCount 40"});
  const double fullPour = PourTime();
  ASSERT_TRUE(CraneIs("Pour"));
  Run("wait 0.5");

  // World 4 has the same look, so it gets the very same objects from the pool.
  Visit(4);
  EXPECT_EQ(Crane().State(), "Idle");
  EXPECT_EQ(Forklift().State(), ForkliftState::Idle);
  for (const char* path : {"car03_Sand (1)", "Brick_04", "Brick_01_0", "Brick_01_1", "Brick_01_2", "Bricks_01",
                           "Station1/Bricks/*", "Carline/Car_1/car_slider"}) {
    EXPECT_FALSE(IsShown(path)) << path;
  }
  // A pour that took over the half second already spent in the other world would end early and
  // miss the full time by more than 0.05.
  EXPECT_NEAR(PourTime(), fullPour, 0.05);
  EXPECT_TRUE(WaitUntil([] { return CurrencyMgr::Instance().GetCoin() > 0; }, kTrip));
}

}  // namespace
}  // namespace pebblor
