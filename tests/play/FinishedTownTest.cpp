#include <algorithm>

#include "model/currency/CurrencyMgr.h"
#include "model/missions/MissionMgr.h"
#include "model/missions/RefMission.h"
#include "model/orders/OrderMgr.h"
#include "play/GameTest.h"
#include "scene/CameraCtrl.h"
#include "scene/production/BuildingCtrl.h"
#include "scene/production/town/BuildingView.h"

namespace pebblor {
namespace {

// Each is "KEY VALUE", as the command `set` takes it.
using SavedValues = std::vector<std::string>;

// Missions come in groups of this many, one to a slot.
constexpr int kSlots = 3;

// The first world, with every site of its town complete, so that no order can be done there.
class FinishedTownTest : public GameTest {
 protected:
  void StartInFinishedTown(const SavedValues& saved) {
    StartPastTutorial();
    const std::size_t sites = NodePath::FindAll("Town/*").size();
    ASSERT_GT(sites, 0u);
    for (std::size_t site = 0; site < sites; ++site) Run(Format("set 1_BuildingStep_{0} 2", site));
    StartWith(saved);
    ASSERT_EQ(BuildingCtrl::Instance().CurBuilding()->CurArea(), nullptr);
  }

  // Every site is complete but the last, which lacks only its last house.
  void StartOneOrderShort(const SavedValues& saved) {
    StartPastTutorial();
    const std::vector<Node*> sites = NodePath::FindAll("Town/*");
    ASSERT_GT(sites.size(), 0u);
    for (int site = 0; const Node* area : sites) {
      const bool last = area == sites.back();
      Run(Format("set 1_BuildingStep_{0} {1}", site, last ? 1 : 2));
      // The road is building 0, and the houses are numbered from 1.
      const auto houses =
          std::ranges::count_if(area->Children(), [](const Node& child) { return child.Name().starts_with("B_"); });
      ASSERT_GT(houses, 1);
      for (int house = 1; house <= houses - (last ? 1 : 0); ++house) {
        Run(Format("set 1_BuildingComplete_{0}_{1} 1", site, house));
      }
      ++site;
    }
    StartWith(saved);
    ASSERT_EQ(NodePath::FindAll("OrderBuildingUI").size(), 1u);
  }

  void StartWith(const SavedValues& saved) {
    for (const std::string& entry : saved) Run(Format("set {0}", entry));
    StartPastTutorial({"REMOVE_AD_KEY 2"});
  }

  // Takes the only order there is, delivers it and collects its reward, by the town's sign and windows.
  void CollectTheLastOrder() {
    Tap("OrderBuildingUI/No_bld/Canvas/bg/btn");
    Run("tap Btn_Accept\n wait 1.5");
    OrderInfo& order = *OrderMgr::Instance().CurOrder();
    ASSERT_EQ(order.State(), OrderState::Doing);
    order.AddBrick(order.Target());
    Tap("Btn_Finish");
    Run("tap Btn_Reward\n wait 2");
    ASSERT_EQ(BuildingCtrl::Instance().CurBuilding()->CurArea(), nullptr);
  }

  void Tap(std::string_view path) {
    CameraCtrl::Instance().SetCameraLookPos(NodePath::Get(path).Position());
    Run(Format("wait 1.1\n tap {0}\n wait 0.4", path));
  }

  // The card on the mission button collects the mission that is furthest on, or opens the group bonus.
  void CollectOnTheCard() { Run("tap BtnAchievement/panel\n wait 0.3"); }
  void ClaimTheGroup() { Run("tap BtnAchievement/panel\n wait 0.3\n tap Nothanks\n wait 0.3"); }

  static MissionInfo& Slot(int index) { return *MissionMgr::Instance().GetInfoList().at(index); }
  static int GroupsDone() { return MissionMgr::Instance().GetGroup(1)->CompleteGroupCount(); }
  static bool TipShown() { return IsShown("BtnAchievement/Achievement/tip"); }
};

// The row of a mission to complete orders held in the first slot (0 for a random one), its current and target orders,
// and whether it may stay.
struct HeldMission {
  int row;
  int cur;
  int target;
  bool stays;
};

class HeldMissionTest : public FinishedTownTest, public testing::WithParamInterface<HeldMission> {};

// A fixed one counts as done, and a random one that is not done gives way to another type.
TEST_P(HeldMissionTest, AnOrderMissionThatCannotBeDoneIsSettledAtTheStartOfPlay) {
  const HeldMission held = GetParam();
  SavedValues saved = {Format("1_MissionDataID_0 {0}", held.row),
                       "1_MissionType_0 502",
                       "1_CurMissiongState_0 1",
                       Format("1_MissionCur_0 \"{0}\"", held.cur),
                       Format("1_MissionTarget_0 \"{0}\"", held.target),
                       "1_MissionReward_0 4"};
  if (held.row != 0) saved.push_back(Format("MissionState_{0} 1", held.row));
  ASSERT_NO_FATAL_FAILURE(StartInFinishedTown(saved));
  const MissionInfo& slot = Slot(0);
  EXPECT_EQ(slot.IsFixed(), held.row != 0);
  EXPECT_EQ(slot.Type() == MissionType::CompleteOrder, held.stays);
  EXPECT_EQ(slot.State(), MissionState::Doing);
  if (held.stays) {
    EXPECT_TRUE(slot.CanComplete());
    EXPECT_EQ(Run("saved 1_MissionCur_0"), Format("{0}", held.target));
    EXPECT_TRUE(TipShown());
  } else {
    EXPECT_EQ(slot.CurValue(), 0);
    EXPECT_NE(Slot(1).Type(), slot.Type());
    EXPECT_NE(Slot(2).Type(), slot.Type());
    EXPECT_EQ(Run("saved 1_MissionType_0"), Format("{0}", static_cast<int>(slot.Type())));
  }
}

INSTANTIATE_TEST_SUITE_P(FinishedTown, HeldMissionTest,
                         testing::Values(HeldMission{0, 1, 3, false}, HeldMission{0, 0, 5, false},
                                         HeldMission{0, 3, 3, true}, HeldMission{1013, 0, 1, true}),
                         [](const auto& test) {
                           const HeldMission& held = test.param;
                           const std::string kind = held.row ? Format("Row{0}_", held.row) : "Random";
                           return Format("{0}{1}Of{2}", kind, held.cur, held.target);
                         });

// The group that the first fixed mission to complete an order comes with, when the town has none left to give.
TEST_F(FinishedTownTest, AFixedOrderMissionThatComesUpIsDoneAndTheGroupsGoOn) {
  StartPastTutorial();
  // The rows are read again at each start.
  std::vector<RefMission> rows;
  for (const RefMission& row : RefMission::Rows()) {
    if (row.factorId == 1) rows.push_back(row);
  }
  const auto first = std::ranges::find(rows, MissionType::CompleteOrder, &RefMission::missionType);
  const auto groups = static_cast<int>(first - rows.begin()) / kSlots;
  ASSERT_EQ((first - rows.begin()) % kSlots, 0) << "it begins a group";
  ASSERT_GT(groups, 0);

  // The group before it is done and waits to be claimed.
  SavedValues saved = {Format("CompleteMissionGroupCount_1 {0}", groups - 1), "MissionGuide 0"};
  for (auto row = rows.begin(); row != first; ++row) saved.push_back(Format("MissionState_{0} 2", row->missionId));
  for (int slot = 0; slot < kSlots; ++slot) {
    const RefMission& row = *(first - kSlots + slot);
    saved.push_back(Format("1_MissionDataID_{0} {1}", slot, row.missionId));
    saved.push_back(Format("1_MissionType_{0} {1}", slot, static_cast<int>(row.missionType)));
    saved.push_back(Format("1_CurMissiongState_{0} 2", slot));
    saved.push_back(Format("1_MissionTarget_{0} \"{1}\"", slot, row.condition));
  }
  ASSERT_NO_FATAL_FAILURE(StartInFinishedTown(saved));
  ASSERT_TRUE(MissionMgr::Instance().IsCurMissionAllComplete());

  ClaimTheGroup();
  ASSERT_EQ(GroupsDone(), groups);
  ASSERT_EQ(Run("saved 1_MissionDataID_0"), Format("{0}", first->missionId));
  EXPECT_TRUE(Slot(0).CanComplete());
  EXPECT_TRUE(TipShown());
  const double diamonds = CurrencyMgr::Instance().Diamond() + Slot(0).GetReward();
  CollectOnTheCard();
  EXPECT_EQ(Slot(0).State(), MissionState::Complete);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds);
  EXPECT_EQ(Run(Format("saved MissionState_{0}", first->missionId)), "2");

  for (int slot = 1; slot < kSlots; ++slot) {
    Send::SendMsg(SendType::MissionValueAdd, Slot(slot).Type(), Slot(slot).TargetValue(), 0);
    CollectOnTheCard();
    ASSERT_EQ(Slot(slot).State(), MissionState::Complete);
  }
  ClaimTheGroup();
  EXPECT_EQ(GroupsDone(), groups + 1);
  EXPECT_EQ(Slot(0).State(), MissionState::Doing);
}

// The last order of the town counts towards a mission for two, and no order is left for the other.
TEST_F(FinishedTownTest, AFixedOrderMissionHeldWhenTheTownIsFinishedIsDone) {
  ASSERT_NO_FATAL_FAILURE(
      StartOneOrderShort({"1_MissionDataID_0 1026", "MissionState_1026 1", "1_MissionType_0 502",
                          "1_CurMissiongState_0 1", "1_MissionCur_0 \"0\"", "1_MissionTarget_0 \"2\""}));
  ASSERT_FALSE(Slot(0).CanComplete());
  ASSERT_NO_FATAL_FAILURE(CollectTheLastOrder());
  EXPECT_TRUE(Slot(0).CanComplete());
  EXPECT_EQ(Run("saved 1_MissionCur_0"), "2");
  EXPECT_TRUE(TipShown());
  CollectOnTheCard();
  EXPECT_EQ(Slot(0).State(), MissionState::Complete);
}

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
