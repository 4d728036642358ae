#include "model/missions/MissionMgr.h"
#include "model/missions/RefMission.h"
#include "play/GameTest.h"
#include "scene/production/BuildingCtrl.h"
#include "scene/production/town/BuildingView.h"

namespace pebblor {
namespace {

// The first world, with every site of its town complete, so that no order can be done there.
class FinishedTownTest : public GameTest {
 protected:
  void StartInFinishedTown(std::initializer_list<std::string_view> saved) {
    StartPastTutorial();
    const std::size_t sites = NodePath::FindAll("Town/*").size();
    ASSERT_GT(sites, 0u);
    for (std::size_t site = 0; site < sites; ++site) Run(Format("set 1_BuildingStep_{0} 2", site));
    StartPastTutorial(saved);
    ASSERT_EQ(BuildingCtrl::Instance().CurBuilding()->CurArea(), nullptr);
  }

  static MissionInfo& Slot(int index) { return *MissionMgr::Instance().GetInfoList().at(index); }
};

// The current and target orders of a random mission held in the first slot, and whether it may stay.
struct HeldMission {
  int cur;
  int target;
  bool stays;
};

class HeldMissionTest : public FinishedTownTest, public testing::WithParamInterface<HeldMission> {};

TEST_P(HeldMissionTest, AnOrderMissionThatCannotBeDoneMakesWayAtTheStartOfPlay) {
  const HeldMission held = GetParam();
  ASSERT_NO_FATAL_FAILURE(
      StartInFinishedTown({"1_MissionDataID_0 0", "1_MissionType_0 502", "1_CurMissiongState_0 1",
                           Format("1_MissionCur_0 \"{0}\"", held.cur), Format("1_MissionTarget_0 \"{0}\"", held.target),
                           "1_MissionReward_0 4"}));
  const MissionInfo& slot = Slot(0);
  EXPECT_EQ(slot.Type() == MissionType::CompleteOrder, held.stays);
  EXPECT_EQ(slot.State(), MissionState::Doing);
  if (held.stays) {
    EXPECT_TRUE(slot.CanComplete());
  } else {
    EXPECT_EQ(slot.CurValue(), 0);
    EXPECT_NE(Slot(1).Type(), slot.Type());
    EXPECT_NE(Slot(2).Type(), slot.Type());
    EXPECT_EQ(Run("saved 1_MissionType_0"), Format("{0}", static_cast<int>(slot.Type())));
  }
}

INSTANTIATE_TEST_SUITE_P(FinishedTown, HeldMissionTest,
                         testing::Values(HeldMission{1, 3, false}, HeldMission{0, 5, false}, HeldMission{3, 3, true}),
                         [](const auto& test) { return Format("{0}Of{1}", test.param.cur, test.param.target); });

TEST_F(FinishedTownTest, NoOrderMissionIsDrawn) {
  ASSERT_NO_FATAL_FAILURE(StartInFinishedTown({}));
  // The fixed missions are all done, so that every one drawn is random.
  for (const RefMission& row : RefMission::Rows()) {
    if (row.factorId == 1) Run(Format("set MissionState_{0} 2", row.missionId));
  }
  Run("restart");

  MissionMgr& missions = MissionMgr::Instance();
  for (int group = 0; group < 20; ++group) {
    for (MissionInfo* slot : missions.GetInfoList()) {
      Send::SendMsg(SendType::MissionValueAdd, slot->Type(), slot->TargetValue(), 0);
      slot->CompleteMission();
    }
    ASSERT_TRUE(missions.IsCurMissionAllComplete());
    missions.CurMissionAllComplete();
    for (const MissionInfo* slot : missions.GetInfoList()) {
      ASSERT_FALSE(slot->IsFixed());
      ASSERT_NE(slot->Type(), MissionType::CompleteOrder) << "group " << group;
    }
  }
}

}  // namespace
}  // namespace pebblor
