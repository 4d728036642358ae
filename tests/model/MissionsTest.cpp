/*
 * Plays missions through the same messages the game sends and checks progress, payment and what
 * follows a finished group. Report feeds a figure in, CompleteMission pays a slot that has reached
 * its target, and CurMissionAllComplete brings in the next group once all slots are paid. Tests
 * that need known targets replace the mission table before Start.
 */
#include <set>

#include "model/ModelTest.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/missions/MissionMgr.h"

namespace pebblor {
namespace {

class MissionsTest : public ModelTest {
 protected:
  static MissionMgr& Missions() { return MissionMgr::Instance(); }
  static MissionInfo& Slot(int index) { return *Missions().GetInfoList().at(index); }
  static void Report(MissionType type, double amount) { Send::SendMsg(SendType::MissionValueAdd, type, amount, 0); }
  // Takes the current group from wherever it stands to the next one. A failed assertion here
  // leaves only this function, so the calling test goes on.
  static void FinishGroup() {
    for (MissionInfo* slot : Missions().GetInfoList()) {
      // Reporting the whole target is enough, whatever progress the slot already has.
      Report(slot->Type(), slot->TargetValue());
      slot->CompleteMission();
    }
    ASSERT_TRUE(Missions().IsCurMissionAllComplete());
    Missions().CurMissionAllComplete();
  }
  void UseMissions(const std::string& rows) {
    UseTable(
        "mission",
        "MissionId|Index|MissionType|IconStr|MissionMethod|FactorId|Condition|Desc|RewardType|RewardValue\n" + rows);
  }
};

TEST_F(MissionsTest, ProgressIsSavedAndARewardIsPaidOnce) {
  UseMissions(
      "1001|1|ClickAcc|i|Single|1|5|d|Coin|60\n1002|2|BrickPrice|i|Global|1|9|d|Diamond|5\n"
      "1003|3|EarnCash|i|Single|1|2|d|Diamond|5");
  Start();
  // Clicks add up, 4 now and 1 later reaching the target of 5, while a brick price keeps its
  // highest value, so 3 after 12 changes nothing.
  Report(MissionType::ClickAcc, 4);
  Report(MissionType::BrickPrice, 12);
  Report(MissionType::BrickPrice, 3);
  Relaunch();
  for (const auto& [key, text] : {std::pair{"1_MissionCur_0", "4"},
                                  {"BrickPrice_1", "12"},
                                  {"1_MissionTarget_2", "540"},
                                  {"1_MissionDataID_1", "1002"},
                                  {"1_MissionType_1", "200"},
                                  {"MissionState_30001", "1"}}) {
    EXPECT_EQ(SavedText(key), text) << key;
  }
  EXPECT_EQ(Missions().CompleteCount(), 1);
  EXPECT_EQ(Missions().GetAreaMission(AreaType::Office), &Slot(1));
  // Slot 0 stands at 4 of 5 and pays nothing yet. Slot 1 pays its 5 diamonds on the first call
  // only.
  for (const int index : {0, 1, 1}) Slot(index).CompleteMission();
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 5);
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 0);
  EXPECT_EQ(SavedText("1_CurMissiongState_1"), "2");
  Report(MissionType::ClickAcc, 1);
  Slot(0).CompleteMission();
  // The reward is 4.5 coins for each of the row's 60.
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 270);
}

TEST_F(MissionsTest, EveryGroupStartsFromNothingAndTheChainRunsOnIntoRandomMissions) {
  Start();
  for (int group = 1; group <= 20; ++group) {
    EXPECT_EQ(Missions().GetGroup(1)->TotalReward(), group <= 6 ? 5 : 10);
    FinishGroup();
    // The guide ends with the third finished group.
    EXPECT_EQ(Missions().MissionGuide(), group < 3);
    std::set<MissionType> types;
    for (const MissionInfo* slot : Missions().GetInfoList()) {
      types.insert(slot->Type());
      EXPECT_FALSE(slot->GetDesc().empty());
      // Types with no description of their own are left out of the check for a start from zero.
      if (!Missions().GetTypeDesc(slot->Type()).empty()) {
        EXPECT_EQ(slot->CurValue(), 0) << group;
      }
    }
    EXPECT_EQ(types.size(), 3u);
  }
  // A data ID of 0 means that the slot no longer points to a row of the table.
  EXPECT_EQ(SavedText("1_MissionDataID_0"), "0");
  EXPECT_EQ(SavedText("MgrTutorialID"), "1");
  EXPECT_EQ(SavedText("1_ChestCount"), "1");
}

TEST_F(MissionsTest, ManagersCountInEveryWorldButTheirBonusOnlyInTheirOwn) {
  UseMissions("2001|1|NewManager|i|Global|2|1|d|Diamond|100");
  Start();
  constexpr int kMissionRewardCard = 2006;
  ManagerCardMgr::Instance().GetCardInfo(kMissionRewardCard)->AddPiece(1);
  // The bonus card works in world 1 only. In world 2 the manager still completes the global
  // mission, but the reward is the row's plain 100.
  ManagerCardMgr::Instance().GetWorldGroup(1)->PosList()[0].AssignMgr(kMissionRewardCard);
  EXPECT_GT(Missions().MissionRewardEffect(), 0);
  EnterWorld(2);
  EXPECT_TRUE(Slot(0).CanComplete());
  EXPECT_EQ(Slot(0).GetReward(), 100);
}

}  // namespace
}  // namespace pebblor
