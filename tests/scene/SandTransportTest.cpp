/*
 * Follows sand from the ship to the piles, into the excavators and on by truck to the crane, in
 * several worlds and with small and full fleets. Pit and Yard give the views of the current world,
 * and Excavator and Truck the first vehicle of each; all four dereference what the controllers
 * return, so they need a world whose views exist. The tests wait for states, and BusyFleetTest
 * samples a full fleet over 1200 seconds of play.
 */
#include <algorithm>
#include <map>

#include "model/areas/sand/SandMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/core/Time.h"
#include "play/GameTest.h"
#include "scene/PathProxy.h"
#include "scene/transport/sand/ExcavatorView.h"
#include "scene/transport/sand/SandCtrl.h"
#include "scene/transport/sand/SandCtrlView.h"
#include "scene/transport/sand/SandGroupView.h"
#include "scene/transport/sand/SandPileView.h"
#include "scene/transport/sand/ShipView.h"
#include "scene/transport/truck/TruckCtrl.h"
#include "scene/transport/truck/TruckCtrlView.h"
#include "scene/transport/truck/TruckView.h"

namespace pebblor {
namespace {

class SandTransportTest : public GameTest {
 protected:
  static SandCtrlView& Pit() { return *SandCtrl::Instance().CtrlView(); }
  static TruckCtrlView& Yard() { return *TruckCtrl::Instance().CtrlView(); }
  static ExcavatorView& Excavator() { return *SandCtrl::Instance().GetFirstExcavator(); }
  static TruckView& Truck() { return *TruckCtrl::Instance().GetFirstTruck(); }
  static std::vector<SandPileView*> Piles() { return Pit().GetNode().GetComponentsInChildren<SandPileView>(); }

  void StartWithEveryVehicle(int world) {
    // The saved keys start with the world's number, so the fleet belongs to this world alone.
    StartPastTutorial({Format("CurWorldID {0}", world), Format("{0}_SandAreaLv 5", world),
                       Format("{0}_TruckCount 6", world), Format("{0}_ExcavatorCount 5", world)});
  }
  bool TruckReaches(TruckState state) {
    return WaitUntil([state] { return Truck().State() == state; }, 60);
  }
  void ChangeWorld(int world) {
    WorldMgr::Instance().ChangeWorld(world);
    // The first excavator can be missing just after the change, and Excavator() would then
    // dereference null. On a timeout ASSERT_TRUE leaves this helper alone; the test goes on.
    ASSERT_TRUE(WaitUntil([] { return SandCtrl::Instance().GetFirstExcavator() != nullptr; }, 10));
  }
};

TEST_F(SandTransportTest, ATruckTakesTheWholeUnitsOfALoadToTheCrane) {
  StartPastTutorial();
  ASSERT_TRUE(TruckReaches(TruckState::Loading));
  const double began = Time::Now();
  const int load = Truck().CurSandCount();
  EXPECT_GT(load, 0);
  // The excavator counts in fractions and the truck in whole units: 7.8 on the excavator make a
  // load of 7.
  EXPECT_EQ(load, static_cast<int>(Excavator().CurSandCount()));
  EXPECT_NEAR(Excavator().GetNode().Position().x - Truck().GetNode().Position().x, 0.75f, 0.001f);

  ASSERT_TRUE(TruckReaches(TruckState::ToTransport));
  EXPECT_NEAR(Time::Now() - began, 4, 0.05);
  EXPECT_EQ(Excavator().CurSandCount(), 0);

  ASSERT_TRUE(TruckReaches(TruckState::Unloading));
  EXPECT_EQ(Truck().CurSandCount(), load);
  ASSERT_TRUE(TruckReaches(TruckState::Exit));
  EXPECT_EQ(Truck().CurSandCount(), 0);
}

TEST_F(SandTransportTest, FullExcavatorsAreServedFirstAndInTurn) {
  StartPastTutorial({"1_SandAreaLv 5", "1_ExcavatorCount 3"});
  const auto excavators = Pit().Excavators();
  ASSERT_EQ(excavators[0]->UnloadState(), ExcavatorUnLoadState::WaitTruck);

  Pit().AddWaitUnload(*excavators[2]);
  Pit().AddWaitUnload(*excavators[0]);
  Pit().AddWaitUnload(*excavators[2]);
  // The first call takes number 2 out of the queue. The second gives null: the repeated entry of 2
  // earned it no second turn, and 0 already has its truck.
  EXPECT_EQ(Pit().CanUseExcavator(), excavators[2]);
  EXPECT_EQ(Pit().CanUseExcavator(), nullptr) << "only one that has a truck is left in the queue";
}

TEST_F(SandTransportTest, TheShipFillsTheTutorialsPilesAndItsTruckIsReplacedAfterwards) {
  ASSERT_TRUE(WaitUntil([] { return SandCtrl::Instance().GetFirstExcavator() != nullptr; }, 10));
  EXPECT_TRUE(std::ranges::none_of(Piles(), &SandPileView::IsFull));
  ASSERT_TRUE(WaitUntil([] { return TutorialMgr::CurState() != BaseTutorialState::Welcome; }, 20));
  EXPECT_EQ(std::ranges::count_if(Piles(), &SandPileView::IsFull), 4);
  EXPECT_TRUE(Excavator().GetCurPile()->IsFull());
  EXPECT_EQ(Excavator().CurSandCount(), 0);
  EXPECT_THAT(Truck().GetNode().Name(), testing::HasSubstr("_high"));

  Run("follow 300");
  ASSERT_FALSE(TutorialMgr::InBaseTutorial());
  EXPECT_TRUE(WaitUntil([] { return Truck().GetNode().Name() == "Truck_1(Clone)"; }, 60));
  // Still one truck, so the new one took the place of the _high one.
  EXPECT_EQ(Yard().Trucks().size(), 1u);
}

TEST_F(SandTransportTest, LeavingWhileTheShipPoursLeavesNothingOnItsSpouts) {
  StartPastTutorial();
  const std::vector<SandPileView*> piles = Piles();
  for (SandPileView* pile : piles.back()->Group().PileList()) pile->ReduceSand(1);
  ASSERT_EQ(Pit().Ship()->State(), ShipState::ToFinal);
  // A Sand4 with some width shows that the ship is pouring on the last group at this moment, when
  // the world is changed.
  ASSERT_TRUE(WaitUntil([&] { return piles.back()->GetNode().Get("Sand4").LocalScale().x > 0; }, 30));
  ChangeWorld(3);
  ChangeWorld(1);

  // A spout that still held its pile of the last group would shrink that along with the one it refills.
  for (SandPileView* pile : piles[4]->Group().PileList()) pile->ReduceSand(1);
  const Node& untouched = piles.back()->GetNode().Get("Sand1");
  const float fullWidth = untouched.LocalScale().x;
  // Expects the wait to run out: for 30 seconds the last pile must not narrow, time in which the
  // ship refills the group of piles[4].
  EXPECT_FALSE(WaitUntil([&] { return untouched.LocalScale().x < fullWidth; }, 30));
  EXPECT_TRUE(piles[4]->IsFull());
}

TEST_F(SandTransportTest, TheNextHarbourHasItsOwnFleetAndCanAddToIt) {
  StartWithEveryVehicle(2);
  ASSERT_TRUE(WaitUntil([] { return Excavator().CurSandCount() > 10; }, 20));
  ChangeWorld(5);
  Run("wait 0.5");
  EXPECT_EQ(Pit().Excavators().size(), 1u);
  EXPECT_EQ(Yard().Trucks().size(), 1u);
  // The old load of more than 10 must not come along; half a second of digging stays below 3.
  EXPECT_LT(Excavator().CurSandCount(), 3);

  SandMgr::Instance().GetData(SandDataType::ExcavatorCount)->LvUp(true, true);
  SandMgr::Instance().GetData(SandDataType::TruckCount)->LvUp(true, true);
  Run("wait 3");
  EXPECT_EQ(Pit().Excavators().size(), 2u);
  EXPECT_EQ(Yard().Trucks().size(), 2u);
}

TEST_F(SandTransportTest, APileOfOnePieceIsCutAndRefilledAndAPileOfNoneIsRefused) {
  StartPastTutorial();
  Node& group = Node::Create("Group9");
  Node::Create("Exit", &group);
  Node& piece = Node::Create("Sand1", &Node::Create("Pile1", &group));
  // The piece lies 0.9 off the pile's origin, yet the pile is one piece reach long, so the offset
  // does not add to its length.
  piece.SetLocalPosition({0.9f, 0, 0});
  auto& view = group.AddComponent<SandGroupView>();
  view.Init(0);
  SandPileView& pile = *view.PileList()[0];
  EXPECT_FLOAT_EQ(pile.TotalLength(), SandPileView::kPieceReach);
  for (const float progress : {0.f, 0.5f, 1.f}) {
    pile.ReduceSand(progress);
    EXPECT_NEAR(piece.LocalScale().x, 1 - progress, 1e-5) << "cut to " << progress;
  }
  EXPECT_FALSE(pile.IsFull());
  pile.AddSand(0.25f);
  EXPECT_NEAR(piece.LocalScale().x, 0.25f, 1e-5);
  pile.AddSand(1);
  EXPECT_EQ(piece.LocalScale(), Vec3(1));
  EXPECT_TRUE(pile.IsFull());

  Node& bare = Node::Create("Group8");
  // The group has its Exit like the one above; what it lacks is a piece in Pile1, and the error
  // has to name that pile.
  Node::Create("Exit", &bare);
  Node::Create("Pile1", &bare);
  EXPECT_THAT([&] { bare.AddComponent<SandGroupView>().Init(0); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("Group8/Pile1: a pile needs")));
}

struct Fleet {
  int world;
  int framesPerSecond;
};

class BusyFleetTest : public SandTransportTest, public testing::WithParamInterface<Fleet> {
 protected:
  static bool IsInAPile(const Node& vehicle, const std::vector<SandPileView*>& piles) {
    constexpr float kPieceRadius = 0.4f;
    for (const SandPileView* pile : piles) {
      for (const Node& piece : pile->GetNode().Children()) {
        // The radius shrinks with the piece: cut to half its width it reaches 0.2, and at width 0
        // no vehicle can be inside.
        if (glm::distance(piece.Position(), vehicle.Position()) < kPieceRadius * piece.LocalScale().x) return true;
      }
    }
    return false;
  }
};

TEST_P(BusyFleetTest, KeepsEveryVehicleAtWorkAndOutOfThePiles) {
  StartWithEveryVehicle(GetParam().world);
  Run(Format("fps {0}", GetParam().framesPerSecond));
  const std::vector<SandPileView*> piles = Piles();
  const float roadLength = Yard().GetSpline(TruckPathType::Transport).TotalLength();
  ASSERT_GT(roadLength, Truck().RayLength() * 5) << "the last of six would have no place in the queue";

  std::map<const Component*, double> lastBusy;
  int inPiles = 0;
  // The condition returns false each time, which turns WaitUntil into a sampler that runs for the
  // full 1200 seconds.
  WaitUntil(
      [&] {
        for (const TruckView* truck : Yard().Trucks()) {
          if (truck->CurSandCount() > 0) lastBusy[truck] = Time::Now();
          inPiles += IsInAPile(truck->GetNode().Child(0), piles);
        }
        for (const ExcavatorView* excavator : Pit().Excavators()) {
          if (excavator->CurSandCount() >= 1) lastBusy[excavator] = Time::Now();
        }
        return false;
      },
      1200);

  EXPECT_EQ(inPiles, 0);
  // A vehicle gets an entry when it first carries sand, so 6 trucks and 5 excavators in the map
  // mean that none stayed empty throughout.
  ASSERT_EQ(lastBusy.size(), 11u);
  for (const auto& [vehicle, time] : lastBusy) EXPECT_LT(Time::Now() - time, 180) << vehicle->GetNode().Name();
}

INSTANTIATE_TEST_SUITE_P(Worlds, BusyFleetTest, testing::Values(Fleet{1, 30}, Fleet{2, 10}, Fleet{3, 10}));

}  // namespace
}  // namespace pebblor
