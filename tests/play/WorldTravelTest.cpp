#include <algorithm>
#include <map>
#include <set>

#include "drive/Census.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/areas/sand/SandMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/orders/OrderMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/core/Scene.h"
#include "platform/motion/Animator.h"
#include "play/GameTest.h"
#include "scene/CameraCtrl.h"

namespace pebblor {
namespace {

constexpr int kWorlds = 6;
constexpr double kLongestWait = 150;
constexpr int kTrips = 7;
constexpr int kTripsToFillPool = 5;
// A busier moment than any before it still takes a few more bricks.
constexpr int kSpareNodes = 15;

class WorldTravelTest : public GameTest {
 protected:
  void Start(int world) {
    StartPastTutorial({Format("CurWorldID {0}", world), "REMOVE_AD_KEY 2", "RateCount 1"});
    Run("fps 20");
  }

  // With every area at work, and the first road built.
  void MakeBusy(int world) {
    for (const char* entry : {"{0}_MachineAreaLv 3", "{0}_SandAreaLv 5", "{0}_MachineLv 2", "{0}_ForkliftCount 2",
                              "{0}_ExcavatorCount 2", "{0}_AutoAreaUnlock 1", "{0}_AutoAreaSandCount 900.0",
                              "{0}_MiningFactoryUnlock 1", "{0}_MFBuilding_0_Lv 1", "{0}_BuildingStep_0 1"}) {
      Run("set " + Format(entry, world));
    }
  }

  void AwaitPlay() {
    ASSERT_TRUE(WaitUntil([] { return IsOpen("BattleWindow") && !IsOpen("LoadingWindow"); }, 10));
    Run("close SignWindow \n wait 0.5");
  }
  void Travel(int world) {
    WorldMgr::Instance().ChangeWorld(world);
    AwaitPlay();
  }

  // Both ends of the chain: sand reaches the crane, and a forklift is paid.
  void ExpectFlow() {
    EXPECT_TRUE(WaitUntil(CranePours, kLongestWait)) << "no sand came";
    EXPECT_NO_THROW(Run(Format("earn {0}", kLongestWait)));
  }

  static bool CranePours() { return NodePath::Get("M_02_05/M_03").GetComponent<Animator>()->State() == "Pour"; }
};

TEST_F(WorldTravelTest, AllSixAreUnlockedAndVisitedByPointer) {
  Start(1);
  for (int world = 2; world <= kWorlds; ++world) {
    SCOPED_TRACE(world);
    Run("gold 100000 \n tap Btn_map \n wait 0.5");
    if (world > 3) Run("drag 375 400 375 1000 \n wait 1");
    Run(Format("tap World_{0}/Btn_money \n tap World_{0}/Btn_go", world));
    AwaitPlay();
    ASSERT_EQ(WorldMgr::Instance().CurWorldID(), world);
    EXPECT_TRUE(IsShown(Format("WorldCtrl/World_{0}", (world - 1) % 3 + 1)));
    EXPECT_EQ(IsShown("ShipExcavator_2"), world % 3 == 2);
    ExpectFlow();
  }
}

TEST_F(WorldTravelTest, PlayBeforeATripIsNotPaidAsTimeAway) {
  Start(1);
  Run("wait 420 \n gold 100000 \n tap Btn_map \n wait 0.5 \n tap World_2/Btn_money \n tap World_2/Btn_go");
  AwaitPlay();
  ASSERT_EQ(WorldMgr::Instance().CurWorldID(), 2);
  EXPECT_FALSE(IsOpen("OfflineWindow"));

  Run("away 400");
  EXPECT_TRUE(IsOpen("OfflineWindow"));
}

TEST_F(WorldTravelTest, GoingRoundThemAgainTakesNothingMore) {
  for (int world = 1; world <= kWorlds; ++world) MakeBusy(world);
  Start(kWorlds);
  const auto lap = [this] {
    for (int world = 1; world <= kWorlds; ++world) Travel(world);
    return Census::Take();
  };
  for (int warmUp = 0; warmUp < 4; ++warmUp) lap();
  const Census before = lap();
  lap();
  const Census after = lap();
  EXPECT_EQ(after.nodes, before.nodes);
  EXPECT_EQ(after.listeners, before.listeners);
}

// The world that is left at a bad moment, and the untouched one that is visited. Worlds three apart share a look, and
// so get the very same objects from the pool.
using Trip = std::pair<int, int>;

using PathCounts = std::map<std::string, int>;

class BadMomentTest : public WorldTravelTest, public testing::WithParamInterface<Trip> {
 protected:
  // Leaves each time that `reachMoment` returns. The other world must look as it does in a game that starts there.
  void LeaveAndReturn(const std::function<void()>& reachMoment) {
    const auto [home, away] = GetParam();
    Start(away);
    const PathCounts untouched = ShownInScene();
    const Vec3 startView = CameraCtrl::Instance().GetNode().Position();
    MakeBusy(home);
    Start(home);

    std::vector<Census> censuses;
    for (int trip = 0; trip < kTrips; ++trip) {
      ASSERT_NO_FATAL_FAILURE(reachMoment());
      Travel(away);
      ASSERT_THAT(ShownInScene(), testing::ContainerEq(untouched));
      EXPECT_LT(glm::distance(CameraCtrl::Instance().GetNode().Position(), startView), 0.01f);
      censuses.push_back(Lasting());
      Travel(home);
      ExpectFlow();
    }
    const Census& last = censuses.back();
    EXPECT_EQ(last.listeners, censuses.front().listeners);
    EXPECT_LE(last.tweens, censuses.front().tweens);
    EXPECT_LE(last.routines, censuses.front().routines);
    EXPECT_LE(last.nodes, censuses[kTripsToFillPool - 1].nodes + kSpareNodes);
  }

  // The counts now, but for tweens and routines the least over a second, so that a vehicle that happens to be turning
  // is not taken for a leak.
  Census Lasting() {
    Census least = Census::Take();
    WaitUntil(
        [&least] {
          const Census now = Census::Take();
          least.tweens = std::min(least.tweens, now.tweens);
          least.routines = std::min(least.routines, now.routines);
          return false;
        },
        1);
    return least;
  }

  // The paths of all that shows within two seconds, which is long enough for what blinks. Left out are the windows,
  // the rewards that travel with the player, and the lumps that a dredger sends up without pause.
  PathCounts ShownInScene() {
    std::set<const Node*> seen;
    WaitUntil(
        [&seen] {
          for (const Node* node : Scene::Root().Descendants()) {
            if (node->ActiveInScene() && node->Parent()) seen.insert(node);
          }
          return false;
        },
        2);
    PathCounts paths;
    for (const Node* node : seen) {
      std::string path = node->Path();
      const auto within = [&path](const char* part) { return path.find(part) != std::string::npos; };
      if (!std::ranges::any_of(std::array{"UIRoot", "RandomReward", "Helicopter", "Product_ship"}, within))
        ++paths[Unnumbered(path)];
    }
    return paths;
  }

  // A train is named after the slot that it last moved to.
  static std::string Unnumbered(std::string path) {
    constexpr std::string_view kTrains = "/Trains/";
    const std::size_t at = path.find(kTrains);
    if (at == std::string::npos) return path;
    const std::size_t name = at + kTrains.size();
    return path.erase(name, path.find('/', name) - name);
  }

  static OrderInfo& Order() { return *OrderMgr::Instance().CurOrder(); }
  void TakeOrder() {
    if (Order().State() != OrderState::Idle) Order().RandomOrder();
    Order().AcceptOrder(1);
    Run("wait 1.5");
  }
};

TEST_P(BadMomentTest, ATruckUnderTheCrane) {
  LeaveAndReturn([this] { ASSERT_TRUE(WaitUntil(CranePours, kLongestWait)); });
}

TEST_P(BadMomentTest, BricksInFlight) {
  LeaveAndReturn([this] {
    TakeOrder();
    ASSERT_TRUE(WaitUntil([] { return IsShown("Projectile 13"); }, kLongestWait));
  });
}

TEST_P(BadMomentTest, AHouseFalling) {
  LeaveAndReturn([this] {
    TakeOrder();
    Order().AddBrick(Order().Target() / 2);
    Order().UseUpTime();
    Run("wait 1.1 \n tap Btn_Notime \n wait 0.5 \n tap layout/Btn_Refresh \n wait 1");
    ASSERT_TRUE(IsShown("Model/House/*"));
  });
  EXPECT_FALSE(IsShown("Model/House/*"));
  EXPECT_EQ(NodePath::FindAll("OrderBuildingUI").size(), 4u);
}

TEST_P(BadMomentTest, TheCameraOnItsWayToANewOrder) {
  LeaveAndReturn([this] {
    Order().RandomOrder();
    Order().AcceptOrder(1);
    Run("wait 0.2");
  });
}

TEST_P(BadMomentTest, TheCameraFollowingANewVehicle) {
  LeaveAndReturn([this] {
    SandMgr::Instance().GetData(SandDataType::TruckCount)->LvUp(true, true);
    Run("wait 0.2");
    ASSERT_NE(CameraCtrl::Instance().Target(), nullptr);
  });
}

TEST_P(BadMomentTest, TheHelicopterLanding) {
  const auto [home, away] = GetParam();
  Start(home);
  ASSERT_TRUE(WaitUntil([] { return IsShown("Helicopter/Helicopter"); }, kLongestWait));
  Run("wait 3.5");
  for (const int world : {away, home}) {
    Travel(world);
    ASSERT_EQ(NodePath::FindAll("Helicopter/Helicopter").size(), 1u);
    EXPECT_EQ(NodePath::Get("Helicopter/Helicopter").LocalPosition(), Vec3(0));
    EXPECT_TRUE(IsShown("Aircraft/Star"));
  }
  Run("look Helicopter/Helicopter \n tap Helicopter/Helicopter");
  EXPECT_TRUE(IsOpen("FlyRewardWindow"));
}

INSTANTIATE_TEST_SUITE_P(LandAndWater, BadMomentTest, testing::Values(Trip(1, 2), Trip(1, 4), Trip(2, 5)),
                         [](const auto& test) { return Format("From{0}To{1}", test.param.first, test.param.second); });

}  // namespace
}  // namespace pebblor
