/*
 * Completes missions by sending the game's own progress message, then claims them through the card
 * on the main screen or the mission window. Three claimed missions make a group, whose bonus is
 * paid in diamonds, and a finished group makes room for the next. The tests compare gold, diamonds
 * and the group count before and after each way of claiming.
 */
#include "model/missions/MissionMgr.h"
#include "ui/RewardsTest.h"

namespace pebblor {
namespace {

class MissionWindowsTest : public RewardsTest {
 protected:
  static MissionInfo& Slot(int index) { return *MissionMgr::Instance().GetInfoList().at(index); }
  static int GroupsDone() { return MissionMgr::Instance().GetGroup(1)->CompleteGroupCount(); }
  // Adds the whole target at once, so the mission is reached whatever progress it had. Type and
  // target are read from the slot at the time of the call, so it works for each new group.
  static void Achieve(int index) {
    Send::SendMsg(SendType::MissionValueAdd, Slot(index).Type(), Slot(index).TargetValue(), 0);
  }

  void ClaimAllOnTheCard() {
    for (int i = 0; i < 3; ++i) {
      Achieve(i);
      Run("tap BtnAchievement/panel");
      // A failed assertion leaves only this helper, not the test that called it.
      ASSERT_EQ(Slot(i).State(), MissionState::Complete);
    }
  }
};

TEST_F(MissionWindowsTest, ARowLeadsToItsUpgradeWhoseCardPaysAndLeaves) {
  StartPastTutorial({"RateCount 1"});
  Run("gold 1000\n tap BtnAchievement/Achievement\n wait 0.3");
  EXPECT_EQ(Run("text Mission_0/Reward_bg/Slider/Text"), "1/2");
  Run("tap Mission_0/Btn_collect");
  EXPECT_FALSE(IsOpen("MissionWindow"));
  ASSERT_TRUE(WaitUntil([] { return IsOpen("MachineUpgradeWindow"); }, 3));

  Run("wait 0.5\n tap MissionTip/MissionTipPanel(Clone)/panel");
  // A tap on the card before the goal is reached must not claim it.
  EXPECT_EQ(Slot(0).State(), MissionState::Doing);
  Achieve(0);
  // Read before the tap, because claiming may change the slot. The check below allows more, as the
  // site goes on earning.
  const double expected = Gold() + Slot(0).GetReward();
  Run("tap MissionTipPanel(Clone)/panel");
  EXPECT_GE(Gold(), expected);
  EXPECT_FALSE(IsShown("MissionTipPanel(Clone)"));
}

TEST_F(MissionWindowsTest, TheBonusWindowPaysOnceHoweverItCloses) {
  StartWithoutAdverts();
  ClaimAllOnTheCard();
  EXPECT_EQ(Run("text panel/complete/txtReward"), "5");
  Run("tap BtnAchievement/panel\n wait 0.3\n tap Btn_closed\n wait 0.3");
  EXPECT_EQ(Diamonds(), 5);

  ClaimAllOnTheCard();
  Run("tap BtnAchievement/panel\n wait 0.3\n tap Btn_ADS\n wait 0.3");
  // The first group paid 5 and the second, with an advert, 10, which makes 15.
  EXPECT_EQ(Diamonds(), 15);
  EXPECT_EQ(GroupsDone(), 2);
  EXPECT_TRUE(IsShown("panel/doing"));
}

TEST_F(MissionWindowsTest, AnAdvertThatEndsAfterAPlainClaimPaysNothingMore) {
  StartPastTutorial();
  ClaimAllOnTheCard();
  Run("tap BtnAchievement/Achievement\n wait 0.3");
  StartAdvert("Total/Btn_ADS");
  // Collects the plain bonus while the advert is still running, so its end finds the group already
  // claimed.
  ClickUnderAdvert("Total/Btn_collect");
  FinishAdvert();
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_EQ(GroupsDone(), 1);
  EXPECT_EQ(Run("text Mission_0/Btn_collect/Text"), "GO");
  EXPECT_FALSE(IsShown("Total/Btn_collect"));
}

TEST_F(MissionWindowsTest, TheThirdGroupBringsTheFreeChestUnderTheFinger) {
  StartWithoutAdverts();
  for (int group = 0; group < 3; ++group) {
    // Checked before each of the three groups, so the chest cannot have come after the first or
    // second.
    EXPECT_FALSE(IsShown("BtnChest"));
    ClaimAllOnTheCard();
    Run("tap BtnAchievement/panel\n wait 0.3\n tap Nothanks\n wait 0.3");
  }
  EXPECT_TRUE(IsShown("BtnChest/Tutorial"));
  EXPECT_FALSE(IsShown("BtnManagers"));
}

}  // namespace
}  // namespace pebblor
