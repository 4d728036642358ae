#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/ObjectPool.h"
#include "model/orders/OrderMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "play/GameTest.h"
#include "scene/NodeQuery.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/machine/ForkliftView.h"
#include "scene/production/machine/MachineCtrlView.h"
#include "scene/transport/train/TrainCtrl.h"
#include "scene/transport/train/TrainCtrlView.h"
#include "scene/transport/train/TrainView.h"
#include "scene/transport/truck/TruckCtrl.h"
#include "scene/transport/truck/TruckCtrlView.h"
#include "scene/transport/truck/TruckView.h"

namespace pebblor {
namespace {

// What a vehicle covers of the ground: a rectangle that turns with it.
TurnedRect Footprint(Node& vehicle) {
  const Bounds local = MeshBounds(vehicle, true);
  const Vec3 middle = vehicle.ToWorld(local.Center());
  const Vec3 across = vehicle.ToWorld(local.Center() + Vec3(1, 0, 0)) - middle;
  const Vec3 along = vehicle.ToWorld(local.Center() + Vec3(0, 0, 1)) - middle;
  const Vec3 size = local.Size();
  const float acrossScale = glm::length(Vec2(across.x, across.z));
  const float alongScale = glm::length(Vec2(along.x, along.z));
  return {{middle.x, middle.z},
          alongScale > 0 ? Vec2(along.x, along.z) / alongScale : Vec2(0, 1),
          {size.x * acrossScale / 2, size.z * alongScale / 2}};
}

// In degrees, between two headings on the ground.
float AngleBetween(Vec2 one, Vec2 other) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(one), glm::normalize(other)), -1.f, 1.f)));
}

// Touching is allowed: footprints that share no more than this much are apart.
constexpr float kTouch = 0.02f;

// A vehicle in view, and what the failure calls it.
struct Vehicle {
  Node* node;
  std::string name;
  // A forklift's state; 1 for a train that is moving.
  int state = 0;
};

// Each of a fleet's views, named by its kind and its state.
template <class Views>
std::vector<Vehicle> Fleet(const Views& views, std::string_view kind) {
  std::vector<Vehicle> fleet;
  for (auto* view : views) {
    const int state = static_cast<int>(view->State());
    fleet.push_back({&view->GetNode(), Format("{0} in state {1}", kind, state), state});
  }
  return fleet;
}

std::vector<Vehicle> Trucks() { return Fleet(TruckCtrl::Instance().CtrlView()->Trucks(), "truck"); }

std::vector<Vehicle> Trains() {
  std::vector<Vehicle> trains;
  for (TrainView* train : TrainCtrl::Instance().CtrlView()->InUseTrainList()) {
    if (!train->Go().ActiveInScene()) continue;
    const bool moving = train->InMove() && !train->Waiting();
    trains.push_back({&train->Go(), Format("train at slot {0}", train->CurPosID()), moving ? 1 : 0});
  }
  return trains;
}

std::vector<Vehicle> Forklifts() { return Fleet(MachineCtrl::Instance().CtrlView()->ForkliftList(), "forklift"); }

// The pairs, one of each group, that overlap by more than `touch` while `pair` holds for them. Each fails the test with
// their places.
template <class Pair>
int CountOverlaps(const std::vector<Vehicle>& ones, const std::vector<Vehicle>& others, const Pair& pair,
                  float touch = kTouch) {
  int overlaps = 0;
  for (const Vehicle& one : ones) {
    for (const Vehicle& other : others) {
      // Within one group each pair is looked at once.
      if (&ones == &others && &other <= &one) continue;
      if (!pair(one, other)) continue;
      const TurnedRect a = Footprint(*one.node);
      const TurnedRect b = Footprint(*other.node);
      if (a.Depth(b) <= touch) continue;
      ++overlaps;
      ADD_FAILURE() << one.name << " and " << other.name << " overlap by " << a.Depth(b) << " at " << a.center.x << ", "
                    << a.center.y << " and " << b.center.x << ", " << b.center.y;
    }
  }
  return overlaps;
}

int CountOverlaps(const std::vector<Vehicle>& ones, const std::vector<Vehicle>& others, float touch = kTouch) {
  return CountOverlaps(
      ones, others, [](const Vehicle&, const Vehicle&) { return true; }, touch);
}

class TrafficTest : public GameTest {
 protected:
  // Watches for `seconds`, and gives up after the first overlap that `count` finds.
  template <class Count>
  void ExpectApart(const Count& count, double seconds) {
    WaitUntil([&] { return count() > 0; }, seconds);
  }
};

class IdleTruckTest : public TrafficTest, public testing::WithParamInterface<int> {};

bool OnTheWayBack(const Vehicle& truck) {
  return truck.state == static_cast<int>(TruckState::Exit) || truck.state == static_cast<int>(TruckState::Idle);
}

// With more trucks than excavators, most of them wait at the end of the exit road, and more come back all the time.
TEST_P(IdleTruckTest, IdleTrucksQueueAtTheEndOfTheExitRoad) {
  const int world = GetParam();
  StartPastTutorial({Format("CurWorldID {0}", world), Format("World_{0}_Unlock 1", world),
                     Format("{0}_TruckCount 6", world), Format("{0}_ExcavatorCount 1", world)});
  const auto waitingBoth = [] {
    const std::vector<Vehicle> trucks = Trucks();
    return CountOverlaps(trucks, trucks, [](const Vehicle& one, const Vehicle& other) {
      return OnTheWayBack(one) && OnTheWayBack(other);
    });
  };
  ExpectApart(waitingBoth, 120);
  const auto idle = [] {
    return std::ranges::count(TruckCtrl::Instance().CtrlView()->Trucks(), TruckState::Idle, &TruckView::State);
  };
  EXPECT_GE(idle(), 2) << "the queue was not tried";

  Run("restart");
  ExpectApart(waitingBoth, 20);
  EXPECT_GE(idle(), 2);

  // The next world of the same look gets the very same trucks.
  WorldMgr::Instance().ChangeWorld(world + 3);
  ExpectApart(waitingBoth, 20);
}

INSTANTIATE_TEST_SUITE_P(Worlds, IdleTruckTest, testing::Values(1, 2, 3));

// Orders one after another, with every train, forklift and station bought: forklifts cross the railway to the town
// and back while the trains drive off and return, and the trains move up at the platform in between.
TEST_F(TrafficTest, ForkliftsAndTrainsTakeTurnsAtTheLevelCrossing) {
  StartPastTutorial({"1_MachineAreaLv 5", "1_MachineLv 5", "1_ForkliftCount 5", "1_ForkliftCapacity 4",
                     "1_StationCapacity 30", "1_ProductSpeed 30", "1_ForkliftSpeed 30", "1_Gold \"1e9\""});
  // A forklift noses up to its carriage, and turns away from it.
  constexpr float kNosedUp = 0.08f;
  // A forklift waits no longer than a train takes to pass, so none is held for good.
  constexpr float kLongestWait = 4;
  std::map<const Node*, float> waits;
  const auto trainsAndForklifts = [&] {
    const std::vector<Vehicle> trains = Trains();
    const std::vector<Vehicle> forklifts = Forklifts();
    for (const Vehicle& forklift : forklifts) {
      float& wait = waits[forklift.node];
      wait = forklift.node->GetComponent<NavAgent>()->Held() ? wait + Time::Delta() : 0;
      EXPECT_LT(wait, kLongestWait) << forklift.name << " waits at " << forklift.node->Position().x << ", "
                                    << forklift.node->Position().z;
    }
    // Going to its carriage, a forklift may touch the train that stands there.
    const auto crossing = [](const Vehicle& train, const Vehicle& forklift) {
      const auto state = static_cast<ForkliftState>(forklift.state);
      const bool atTrain =
          state == ForkliftState::ToTrain || state == ForkliftState::WaitTrain || state == ForkliftState::Unloading;
      return train.state == 1 || !atTrain;
    };
    return CountOverlaps(trains, forklifts, crossing, kNosedUp) + CountOverlaps(trains, trains);
  };
  OrderInfo& order = *OrderMgr::Instance().CurOrder();
  for (int round = 0; round < 6; ++round) {
    order.RandomOrder();
    order.AcceptOrder(order.OrderBuildingID());
    ASSERT_EQ(order.State(), OrderState::Doing);
    ExpectApart(trainsAndForklifts, 20);
    order.UseUpTime();
    ExpectApart(trainsAndForklifts, 25);
  }
}

// Five forklifts at work between the stations and, during the orders, the town: on the road over the railway they
// bunch up, and those going the same way follow or wait for one another instead of driving through.
TEST_F(TrafficTest, ForkliftsFollowEachOtherOverTheRailway) {
  StartPastTutorial({"1_MachineAreaLv 5", "1_MachineLv 5", "1_ForkliftCount 5", "1_StationCapacity 30",
                     "1_ProductSpeed 30", "1_Gold \"1e9\""});
  // The longest that a forklift on its way stands still: a train passing the crossing, with one ahead that waits there.
  constexpr float kLongestWait = 5;
  // Along z, the road between the yard and the town, railway included.
  constexpr Vec2 kRoad{-11.5f, -8.8f};
  std::map<const Node*, std::pair<Vec3, float>> waits;
  // The cosine of the angle within which two forklifts go the same way, one behind the other.
  constexpr float kSameWay = 0.7f;
  const auto bunched = [&](const Vehicle& one, const Vehicle& other) {
    for (const Vehicle* forklift : {&one, &other}) {
      const float z = forklift->node->Position().z;
      if (z < kRoad.x || z > kRoad.y) return false;
    }
    return glm::dot(one.node->Forward(), other.node->Forward()) > kSameWay;
  };
  const auto forklifts = [&] {
    const std::vector<Vehicle> all = Forklifts();
    for (const Vehicle& forklift : all) {
      auto& [last, wait] = waits[forklift.node];
      const bool onItsWay = !forklift.node->GetComponent<NavAgent>()->Arrived();
      wait = onItsWay && forklift.node->Position() == last ? wait + Time::Delta() : 0;
      last = forklift.node->Position();
      EXPECT_LT(wait, kLongestWait) << forklift.name << " waits at " << last.x << ", " << last.z;
    }
    return CountOverlaps(all, all, bunched);
  };
  OrderInfo& order = *OrderMgr::Instance().CurOrder();
  for (int round = 0; round < 3 && !HasFailure(); ++round) {
    order.RandomOrder();
    order.AcceptOrder(order.OrderBuildingID());
    ASSERT_EQ(order.State(), OrderState::Doing);
    ExpectApart(forklifts, 45);
    order.UseUpTime();
    ExpectApart(forklifts, 20);
  }
}

class PitTruckTest : public TrafficTest, public testing::WithParamInterface<int> {};

// With every truck and excavator bought, loaded trucks leave the pit's three lanes for the haul road and turn into the
// transport road, while others drive along it to their excavators, or back up to one beside a lane.
TEST_P(PitTruckTest, TrucksTakeTurnsOnTheHaulRoad) {
  const int world = GetParam();
  const auto level = [world](const char* key, int value) { return Format("{0}_{1} {2}", world, key, value); };
  StartPastTutorial({Format("CurWorldID {0}", world), Format("World_{0}_Unlock 1", world), level("SandAreaLv", 5),
                     level("OfficeAreaLv", 5), level("TruckCount", 6), level("ExcavatorCount", 5),
                     level("ExcavatorSpeed", 50), level("ExcavatorCapacity", 50), level("TruckSpeed", 50)});
  const auto onTheWay = [](const Vehicle& truck) {
    return truck.state == static_cast<int>(TruckState::FindExcavator) ||
           truck.state == static_cast<int>(TruckState::ToTransport);
  };
  // One that backs up to its excavator, or pulls away from it first, does so only into a clear lane. One that stands
  // at its excavator, or in the lane beside it until it may back up, may be passed as closely as two trucks pass each
  // other in a lane.
  constexpr float kPassing = 0.05f;
  std::map<const Node*, Vec3> lastPlace;
  std::map<const Node*, bool> moved;
  const auto standsAtExcavator = [&moved](const Vehicle& truck) {
    return (truck.state == static_cast<int>(TruckState::ToExcavator) && !moved[truck.node]) ||
           truck.state == static_cast<int>(TruckState::Loading);
  };
  const auto backsUp = [&moved](const Vehicle& truck) {
    return truck.state == static_cast<int>(TruckState::ToExcavator) && moved[truck.node];
  };
  // None is held for good: loads keep coming to the transport road.
  std::map<const Node*, int> lastState;
  int loads = 0;
  int backUps = 0;
  ExpectApart(
      [&] {
        const std::vector<Vehicle> trucks = Trucks();
        for (const Vehicle& truck : trucks) {
          int& last = lastState[truck.node];
          loads += last == static_cast<int>(TruckState::ToTransport) && truck.state != last;
          backUps += last == static_cast<int>(TruckState::ToExcavator) && truck.state != last;
          last = truck.state;
          const Vec3 place = truck.node->Position();
          moved[truck.node] = lastPlace.contains(truck.node) && place != lastPlace[truck.node];
          lastPlace[truck.node] = place;
        }
        const auto moving = [&](const Vehicle& one, const Vehicle& other) {
          return (onTheWay(one) || onTheWay(other) || backsUp(one) || backsUp(other)) && !standsAtExcavator(one) &&
                 !standsAtExcavator(other);
        };
        const auto passing = [&](const Vehicle& one, const Vehicle& other) {
          return standsAtExcavator(one) != standsAtExcavator(other);
        };
        return CountOverlaps(trucks, trucks, moving) + CountOverlaps(trucks, trucks, passing, kPassing);
      },
      300);
  EXPECT_GE(loads, 40);
  EXPECT_GE(backUps, 40);
}

INSTANTIATE_TEST_SUITE_P(Worlds, PitTruckTest, testing::Values(1, 3));

// The harbour: sand ships on the channels and the fairway, all of them watched in pairs for the whole time. An
// overlap is one for as long as it lasts, and fails the test once, when it ends. So does each ship's heading.
class HarbourTest : public TrafficTest {
 protected:
  static constexpr int kHarbour = 2;
  // A ship that turns off the fairway into a channel swings its hull's corner across the bow of one that follows it
  // for a moment, as two trucks in a lane pass each other, and so does one that turns onto the fairway from the
  // channel nearest the row, across the bow of one that comes round onto the row.
  static constexpr float kShipTouch = 0.075f;
  // Seconds. Longer than a ship takes for any step of a trip but waiting for work.
  static constexpr double kLongestStep = 60;
  // Degrees a second: two turns, the most that a sand ship's hull comes round. One that turns faster spins on the spot.
  static constexpr float kHullTurnRate = 720;
  // Room for a turn eased in and out.
  static constexpr float kTurnMargin = 1.25f;
  // Seconds that each fleet is watched for.
  static constexpr double kFleetWatch = 1500;
  // The research rows of the factory's tree and the sand's, by their place in the tree.
  static constexpr int kFactoryResearch = 1000;
  static constexpr int kSandResearch = 2000;
  static constexpr int kFirstResearch = 0;
  static constexpr int kLastResearch = 15;

  // Each of `saved` is "KEY VALUE" for the harbour's world: "TruckSpeed 50" is saved as "2_TruckSpeed 50".
  void StartHarbour(int ships, int dredgers, std::initializer_list<std::string_view> saved = {}) {
    Run(Format("set CurWorldID {0}", kHarbour));
    Run(Format("set World_{0}_Unlock 1", kHarbour));
    Run(Format("set {0}_TruckCount {1}", kHarbour, ships));
    Run(Format("set {0}_ExcavatorCount {1}", kHarbour, dredgers));
    for (const std::string_view entry : saved) Run(Format("set {0}_{1}", kHarbour, entry));
    StartPastTutorial();
  }

  // Every area and stat at its top and every research done, as a veteran has the harbour: the crane, the dredgers and
  // the ships all work at their fastest.
  void StartBoughtHarbour(int ships, int dredgers) {
    for (int research = kFirstResearch; research <= kLastResearch; ++research) {
      for (const int tree : {kFactoryResearch, kSandResearch}) {
        Run(Format("set {0}_{1}_ResearchUnlock 1", kHarbour, tree + research));
      }
    }
    StartHarbour(ships, dredgers,
                 {"MachineAreaLv 5", "SandAreaLv 5", "OfficeAreaLv 5", "MachineLv 5", "ProductSpeed 30",
                  "StationCapacity 30", "ForkliftCount 5", "ForkliftCapacity 75", "ForkliftSpeed 30",
                  "ExcavatorSpeed 50", "ExcavatorCapacity 50", "TruckSpeed 50", "RigSpeed 50", "RigCapacity 50"});
  }

  // Watches for `seconds`. Returns the sand that the ships brought to the machine meanwhile.
  int WatchShips(double seconds) {
    std::map<std::pair<const Node*, const Node*>, Overlap> open;
    std::map<const Node*, std::pair<TruckState, double>> steps;
    // Each ship's heading in the last frame, and whether it came round too fast then. A turn that fails the test is not
    // counted again in the frames that follow.
    std::map<const Node*, std::pair<Vec2, bool>> headings;
    int sand = 0;
    double now = 0;
    const auto close = [](const Overlap& overlap, double end) {
      ADD_FAILURE() << overlap.names << " overlap at " << overlap.since << " s for " << end - overlap.since
                    << " s, up to " << overlap.deepest << " deep, at " << overlap.where.x << ", " << overlap.where.y;
    };
    WaitUntil(
        [&] {
          now += Time::Delta();
          const std::span<TruckView* const> ships = TruckCtrl::Instance().CtrlView()->Trucks();
          for (const TruckView* ship : ships) {
            const Node& node = ship->GetNode();
            const Vec2 heading{node.Forward().x, node.Forward().z};
            const auto [last, isNew] = headings.try_emplace(&node, heading, false);
            auto& [before, tooFast] = last->second;
            const float rate = AngleBetween(before, heading) / Time::Delta();
            const bool turnsTooFast = !isNew && rate > kHullTurnRate * kTurnMargin;
            if (turnsTooFast && !tooFast) {
              ADD_FAILURE() << "a ship in state " << static_cast<int>(ship->State()) << " turns " << rate
                            << " degrees a second at " << now << " s, at " << node.Position().x << ", "
                            << node.Position().z;
            }
            tooFast = turnsTooFast;
            before = heading;
            auto& [state, since] = steps.try_emplace(&node, ship->State(), now).first->second;
            if (ship->State() == state) {
              if (state != TruckState::Idle && now - since >= kLongestStep) {
                ADD_FAILURE() << "a ship is held in state " << static_cast<int>(state) << " from " << since << " s";
                // Once for each hold.
                since = std::numeric_limits<double>::infinity();
              }
              continue;
            }
            if (ship->State() == TruckState::Unloading) sand += ship->CurSandCount();
            state = ship->State();
            since = now;
          }
          const std::vector<Vehicle> fleet = Fleet(ships, "ship");
          for (size_t one = 0; one < fleet.size(); ++one) {
            for (size_t other = one + 1; other < fleet.size(); ++other) {
              const TurnedRect a = Footprint(*fleet[one].node);
              const float depth = a.Depth(Footprint(*fleet[other].node));
              const auto key = std::make_pair(fleet[one].node, fleet[other].node);
              const auto found = open.find(key);
              if (depth <= kShipTouch) {
                if (found == open.end()) continue;
                close(found->second, now);
                open.erase(found);
                continue;
              }
              Overlap& overlap =
                  open.try_emplace(key, fleet[one].name + " and " + fleet[other].name, now).first->second;
              if (depth > overlap.deepest) {
                overlap.deepest = depth;
                overlap.where = a.center;
              }
            }
          }
          return false;
        },
        seconds);
    for (const auto& [pair, overlap] : open) close(overlap, now);
    return sand;
  }

 private:
  struct Overlap {
    Overlap(std::string names, double since) : names(std::move(names)), since(since) {}
    std::string names;
    double since = 0;
    float deepest = 0;
    Vec2 where{0};
  };
};

class IdleShipTest : public HarbourTest, public testing::WithParamInterface<int> {};

// More ships than dredgers: most of them wait in a row on the way back, and each in turn leaves it past the next. The
// ships' turns are judged alike at any frame rate.
TEST_P(IdleShipTest, IdleShipsLeaveTheirRowClearOfTheNext) {
  StartHarbour(6, 1);
  Run(Format("fps {0}", GetParam()));
  EXPECT_GT(WatchShips(180), 0) << "no ship was loaded";
  // The harbour's junctions are sized by a truck's measure, which leaves no idle truck behind.
  EXPECT_EQ(ObjectPool::Instance().PoolTrans().Find("Truck_1(Clone)"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, IdleShipTest, testing::Values(60, 30));

// Every ship and dredger bought: loaded ships from both sides of the harbour meet where the way to the crane starts,
// and queue for it, while others sail up the channels to their dredgers.
TEST_F(HarbourTest, BusyShipsTakeTurnsOnTheFairway) {
  StartHarbour(6, 5, {"SandAreaLv 5", "OfficeAreaLv 5"});
  // Six ships that keep going bring about 2450 units in that time.
  constexpr int kSandBrought = 2350;
  EXPECT_GE(WatchShips(600), kSandBrought);
}

class HarbourFleetTest : public HarbourTest, public testing::WithParamInterface<std::tuple<int, int>> {};

// Each fleet, with everything else bought, for long enough that ships sent off together from the row, short of its end,
// meet loaded ships coming onto the fairway near the turn off the row's end, as they did after 1322 s with six ships
// and four dredgers.
TEST_P(HarbourFleetTest, ShipsKeepClearOfEachOther) {
  const auto [ships, dredgers] = GetParam();
  StartBoughtHarbour(ships, dredgers);
  EXPECT_GT(WatchShips(kFleetWatch), 0) << "no ship was loaded";
}

INSTANTIATE_TEST_SUITE_P(Fleets, HarbourFleetTest, testing::Combine(testing::Range(2, 7), testing::Range(1, 6)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& fleet) {
                           return Format("Ships{0}Dredgers{1}", std::get<0>(fleet.param), std::get<1>(fleet.param));
                         });

}  // namespace
}  // namespace pebblor
