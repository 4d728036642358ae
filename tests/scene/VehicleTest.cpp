/*
 * Checks what vehicles show and how they answer taps, by finding scene nodes by path and stepping
 * game time to either side of the expected change. Each test starts past the tutorial; saved
 * values that decide the outcome are passed to that start or set before it.
 */
#include "model/boosts/ADUpMgr.h"
#include "model/missions/MissionTypes.h"
#include "model/worlds/WorldMgr.h"
#include "platform/input/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "play/GameTest.h"
#include "scene/CameraCtrl.h"

namespace pebblor {
namespace {

using VehicleTest = GameTest;

TEST_F(VehicleTest, ATapGivesASecondOfSpeedAndCountsForMissions) {
  for (const auto& [world, vehicle] :
       {std::pair(1, "Excavator_1"), {1, "Truck_1"}, {2, "ShipExcavator_2"}, {2, "ShipTruck_2"}}) {
    SCOPED_TRACE(vehicle);
    StartPastTutorial({Format("CurWorldID {0}", world)});
    int taps = 0;
    Listeners listeners;
    listeners.Add(SendType::MissionValueAdd, [&taps](MissionType type) { taps += type == MissionType::ClickAcc; });
    const std::string trails = Format("{0}/Trails", vehicle);
    CameraCtrl::Instance().LookAtTarget(&NodePath::Get(vehicle), CameraCtrl::CAMERA_MAX_ORTHSIZE);
    Run("wait 6");
    EXPECT_FALSE(IsShown(trails));

    // The second tap restarts the second instead of adding one. The trails still show 1.2 seconds
    // after the first tap and are gone at 1.7; two added seconds would have lasted until 2.0.
    Run(Format("tap {0} \n wait 0.6 \n tap {0} \n wait 0.6", vehicle));
    EXPECT_TRUE(IsShown(trails));
    Run("wait 0.5");
    EXPECT_FALSE(IsShown(trails));
    EXPECT_EQ(taps, 2);
  }
}

TEST_F(VehicleTest, ResearchShowsOnlyInTheWorldThatHasIt) {
  const auto looks = [] {
    std::vector<const Material*> materials;
    for (const char* part : {"Truck_1/Model", "Model/Wheel_12A_F.L", "Car_1/Car/Boy.001", "Car_1/Car/Dummy001/Car"}) {
      materials.push_back(NodePath::Get(part).GetComponent<MeshRenderer>()->SharedMaterial());
    }
    return materials;
  };
  for (const int row : {1003, 1006, 1011, 2000, 2011, 2013}) Run(Format("set 1_{0}_ResearchUnlock 1", row));
  StartPastTutorial();
  EXPECT_TRUE(IsShown("Truck_1/Trails02") && IsShown("Car_1/Trails02"));
  const std::vector<const Material*> researched = looks();

  WorldMgr::Instance().ChangeWorld(4);
  Run("wait 4");
  EXPECT_FALSE(IsShown("Trails02"));
  // Materials are compared part by part and by pointer, so one part that kept its researched
  // material fails the test.
  EXPECT_THAT(looks(), testing::Pointwise(testing::Ne(), researched));
}

TEST_F(VehicleTest, TheHelicopterTakesTapsOnlyWhileItStandsOnItsPad) {
  StartPastTutorial();
  // The collider sits on the outer node, not on the inner Helicopter whose visibility is tested,
  // so it can be fetched before the helicopter appears.
  const Collider& pad = NodePath::Get("TruckCtrl_1/Helicopter").Get<Collider>("");
  ASSERT_TRUE(WaitUntil([] { return IsShown("Helicopter/Helicopter"); }, 61));
  Run("wait 3.9");
  EXPECT_FALSE(pad.Enabled() || IsShown("Aircraft/Star"));
  Run("wait 0.2");
  EXPECT_TRUE(pad.Enabled() && IsShown("Aircraft/Star"));

  ADUpMgr::Instance().CollectFlyReward(false);
  // Taps end at once, while the model stays in view for about 4 more seconds.
  EXPECT_FALSE(pad.Enabled());
  Run("wait 3.9");
  EXPECT_TRUE(IsShown("Helicopter/Helicopter/Cone"));
  Run("wait 0.2");
  EXPECT_FALSE(IsShown("Helicopter/Helicopter"));
}

}  // namespace
}  // namespace pebblor
