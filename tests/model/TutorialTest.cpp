/*
 * Walks a new player through the base tutorial and checks what it does to the camera, the windows,
 * upgrades, production and the save. Launch leaves TutorialID unset, unlike Start, so the tutorial
 * runs. The steps follow one fixed order, and NextBaseTutorial moves on only when given the
 * current one.
 */
#include "model/ModelTest.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/tutorial/TutorialMgr.h"

namespace pebblor {
namespace {

using enum BaseTutorialState;
using testing::IsEmpty;

class TutorialTest : public ModelTest {
 protected:
  void Launch() {
    StartModel();
    StartPlay();
  }
  // The state must lie ahead of the current one, or the loop does not reach it.
  static void AdvanceTo(BaseTutorialState state) {
    while (TutorialMgr::CurState() != state) TutorialMgr::Instance().NextBaseTutorial(TutorialMgr::CurState());
  }
};

TEST_F(TutorialTest, EachStepSteersTheCameraAndHoldsOrFreesPlay) {
  struct Step {
    BaseTutorialState state;
    // On entering it, and then from the speed-up button.
    std::vector<std::string> calls;
    // The expected answers of CantMove(false), CantMove(true) and CanAddSpeed.
    bool holds = false, holdsForText = false, canAddSpeed = false;
  };
  // In the order of play, as the loop expects each to follow from the one before.
  const Step steps[] = {
      {Welcome, {}, false, true},
      {WorkerGather, {"LookAtTarget FirstExcavator 2", "ClickSpeedUp FirstExcavator"}, false, false, true},
      {UpgradeGrape, {"LookAtTarget SandArea 3.5"}, true, true},
      {WorkerDesc, {"LookAtTarget FirstExcavator 2"}, false, true},
      {LoadingTruck, {"LookAtTarget FirstTruck 2", "ClickSpeedUp FirstTruck"}, false, false, true},
      {TruckTransport, {"ClickSpeedUp FirstTruck"}, false, false, true},
      {TruckUnload},
      {UpgradeMachine, {"NextGuideHint", "LookAtTarget Machine 3.5"}, true, true},
      {Product},
      {Forklift, {"LookAtTarget FirstForklift 2", "ClickSpeedUp FirstForklift"}},
      {UpgradeOffice, {"NextGuideHint", "LookAtTarget Office 3.5"}, true, true},
  };
  Launch();
  TutorialMgr& tutorial = TutorialMgr::Instance();
  for (const Step& step : steps) {
    SCOPED_TRACE(EnumName(step.state));
    ASSERT_EQ(TutorialMgr::CurState(), step.state);
    // The button is pressed in every step, so a step with no ClickSpeedUp entry also shows that it
    // did nothing there.
    tutorial.SpeedUp();
    EXPECT_EQ(TakeCalls(), step.calls);
    EXPECT_EQ(TutorialMgr::CantMove(false), step.holds);
    EXPECT_EQ(TutorialMgr::CantMove(true), step.holdsForText);
    EXPECT_EQ(TutorialMgr::CanAddSpeed(), step.canAddSpeed);
    tutorial.NextBaseTutorial(step.state);
    // The repeat names a step that is already over, and must not skip the next one.
    tutorial.NextBaseTutorial(step.state);
  }
  tutorial.NextBaseTutorial(None);
  EXPECT_FALSE(TutorialMgr::InBaseTutorial());
  EXPECT_EQ(LocalSave::GetInt("TutorialID"), 2);
  // TakeCalls emptied the list in the last step, so these are the calls made on leaving the
  // tutorial.
  EXPECT_THAT(calls, testing::ElementsAre("LookAtTarget None 4.5", "SetCameraLookPos Machine", "CloseGuideWindow",
                                          "OpenBattleWindow", testing::HasSubstr("Sign")));
}

TEST_F(TutorialTest, ThreeUpgradesAreFreeOnceEachInTheirStep) {
  Launch();
  // The first entry spells out its types, from which the list takes the type of the others.
  for (const auto& [step, area, stat] :
       {std::tuple(UpgradeGrape, AreaType::Sand, StatKey(SandDataType::ExcavatorSpeed)),
        {UpgradeMachine, AreaType::Machine, MachineDataType::StationCapacity},
        {UpgradeOffice, AreaType::Office, OfficeDataType::BrickPrice}}) {
    BaseAreaMgr& manager = BaseAreaMgr::Of(area);
    EXPECT_FALSE(manager.CanUpgrade());
    AdvanceTo(step);
    ASSERT_TRUE(manager.GetData(stat)->CanUpgrade());
    manager.GetData(stat)->LvUp(true, true);
    // One upgrade uses up what the step allows, and the next area stays closed until its own step.
    EXPECT_FALSE(manager.CanUpgrade());
  }
}

TEST_F(TutorialTest, TheFirstBatchWaitsForItsStepAndNothingIsFlushedMeanwhile) {
  Launch();
  const MachineInfo& machine = *MachineMgr::Instance().CurInfo();
  MachineMgr::Instance().AddSand(10, true);
  for (const BaseTutorialState step : {TruckTransport, TruckUnload, UpgradeMachine}) {
    AdvanceTo(step);
    // Six seconds in all, far more than a cycle takes, and yet the sand stays.
    Wait(2);
  }
  EXPECT_EQ(machine.SandCount(), 10);
  AdvanceTo(Product);
  // One frame is enough, as the batch was only waiting for its step.
  Frames();
  EXPECT_EQ(machine.SandCount(), 8);

  // Drops the camera and guide calls made so far.
  calls.clear();
  // Long enough to open the offline window outside the tutorial.
  Away(1000);
  EXPECT_THAT(calls, IsEmpty());
  for (const char* key : {"OfflineDate", "1_MachineSandCount", "1_Station_0_CurItemCount"}) {
    EXPECT_FALSE(LocalSave::HasKey(key)) << key;
  }
}

TEST_F(TutorialTest, ASecondLaunchSkipsTheRest) {
  Launch();
  // Quits in the middle, with steps still to come.
  AdvanceTo(LoadingTruck);
  Relaunch();
  EXPECT_FALSE(TutorialMgr::InBaseTutorial());
  EXPECT_EQ(LocalSave::GetInt("TutorialID"), 2);
  EXPECT_EQ(LocalSave::GetInt("GameCount"), 2);
}

TEST_F(TutorialTest, APlayerWithGoldSkipsIt) {
  // Any gold marks a save that has been played, even without a TutorialID.
  LocalSave::SetString("1_Gold", "1");
  Launch();
  EXPECT_FALSE(TutorialMgr::InBaseTutorial());
}

}  // namespace
}  // namespace pebblor
