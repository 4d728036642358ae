/*
 * Follows the sand of the automatic area from digging, through the store, to the machine, partly
 * by playing and partly by calling the rig and the pit directly. Saved entries given at the start
 * let some tests skip the purchase.
 */
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "play/GameTest.h"
#include "scene/production/autoarea/AutoAreaCtrl.h"
#include "scene/production/autoarea/AutoAreaCtrlView.h"
#include "scene/production/autoarea/SandLayerProxy.h"

namespace pebblor {
namespace {

class AutoAreaTest : public GameTest {
 protected:
  static AutoAreaInfo& Info() { return *AutoAreaMgr::Instance().CurInfo(); }
};

TEST_F(AutoAreaTest, OnceBoughtItDigsAndSendsItsSandOff) {
  StartPastTutorial();
  Run("look Box/Unlock \n tap Box/Unlock/Canvas/Image/Btn");
  EXPECT_EQ(Run("text Win_MsgTipWindow/imgBG/txtTitle"), "Not much cash");

  // Exactly the cost is given, after the tap without enough gold has brought up the tip.
  Run(Format("gold {0} \n wait 3 \n tap Box/Unlock/Canvas/Image/Btn", Info().GetUnlockCost()));
  ASSERT_TRUE(WaitUntil([] { return Info().SandCount() > 0; }, 140));
  EXPECT_EQ(Info().SandCount(), 30);
  Run("wait 2");
  EXPECT_EQ(NodePath::FindAll("Sand_content/Product").size(), 3u);
  EXPECT_TRUE(WaitUntil([] { return Info().SandCount() == 0; }, 10));
}

TEST_F(AutoAreaTest, StoredSandReachesTheMachineInWholeLots) {
  // 25 is no whole number of lots: it must reach the machine as 30, three lots of ten.
  StartPastTutorial({"1_AutoAreaUnlock 1", "1_AutoAreaSandCount 25.0"});
  const MachineInfo& machine = *MachineMgr::Instance().CurInfo();
  ASSERT_EQ(machine.SandCount(), 0);
  bool early = false;
  ASSERT_TRUE(WaitUntil(
      [&] {
        // This check comes first, so the poll in which the store gives up its sand is not counted
        // as early.
        if (Info().SandCount() < 25) return true;
        early |= machine.SandCount() > 0;
        return false;
      },
      12));
  EXPECT_FALSE(early) << "the machine is handed the batch with its last lot";
  EXPECT_EQ(Info().SandCount(), 0) << "the store gives up the batch with its last lot";
  EXPECT_EQ(machine.SandCount(), 30);
}

TEST_F(AutoAreaTest, ABoxOfNoStepsIsFullAtOnce) {
  StartPastTutorial({"1_AutoAreaUnlock 1"});
  Node& area = AutoAreaCtrl::Instance().CtrlView()->GetNode().Clone(nullptr);
  // The clone's own view is switched off so that only the loop below moves the rig, one Update per
  // poll.
  area.Get<AutoAreaCtrlView>("").SetEnabled(false);
  Node& model = area.Get("Sand_box/Dummy007/Dummy001");
  // Without RefreshData its box holds nothing.
  AutoAreaRig rig(model, area.Get<SandLayerProxy>("SandLayer"));
  rig.FindSandDigPos();
  EXPECT_TRUE(WaitUntil(
      [&] {
        rig.Update();
        return rig.State() == RigState::Unloading;
      },
      10));
  // Dividing by a step count of zero could leave NaN in the position, which the state alone would
  // not show.
  EXPECT_FALSE(glm::any(glm::isnan(model.Position())));
}

TEST_F(AutoAreaTest, ThePitGrowsBackWithoutItsTopLayer) {
  StartPastTutorial();
  SandLayerProxy& pit = NodePath::Get("SandLayer").Get<SandLayerProxy>("");
  const float top = pit.GetSandLayerDepth();
  const float start = pit.GetSandLayerDigPos();
  int layersDug = 0;
  // ReduceSand returns false when a layer is used up, and the sum counts those returns. With 400
  // steps for four layers, the calls on an empty pit must not add more.
  for (int step = 0; step < 400; ++step) layersDug += !pit.ReduceSand();
  EXPECT_EQ(layersDug, 4);
  EXPECT_FALSE(IsShown("SandLayer/*"));

  Run("wait 2.5");
  EXPECT_EQ(NodePath::FindAll("SandLayer/*").size(), 3u);
  // One layer fewer returns, so the depth is 0.1 less than before the digging, while the dig
  // position is back where it began.
  EXPECT_NEAR(pit.GetSandLayerDepth(), top - 0.1f, 1e-3);
  EXPECT_NEAR(pit.GetSandLayerDigPos(), start, 1e-3);
}

}  // namespace
}  // namespace pebblor
