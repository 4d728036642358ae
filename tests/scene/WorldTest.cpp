/*
 * Checks scene props that depend on purchases, on the current world or on time. Model calls and
 * Run commands change the state, and node paths or the pickup's view show the result. The pickup
 * tests share a fixture that has the game running before the test body begins.
 */
#include "model/ads/QelAdMgr.h"
#include "model/areas/mining/MiningFactoryMgr.h"
#include "model/areas/sand/SandMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/worlds/WorldMgr.h"
#include "play/GameTest.h"
#include "scene/GainCoinCtrl.h"
#include "scene/transport/pickup/RandomRewardCtrl.h"

namespace pebblor {
namespace {

using WorldTest = GameTest;

TEST_F(WorldTest, TheFloatingButtonBuysATruckAndReturnsWithTheNextTier) {
  StartPastTutorial();
  const BaseDataInfo& trucks = *SandMgr::Instance().GetData(SandDataType::TruckCount);
  EXPECT_TRUE(IsShown("TruckUnlock/Canvas/Image/Btn/bg_gray"));

  // Coins equal to the cost are enough to enable the button, and spending them leaves exactly
  // zero.
  Run(Format("gold {0} \n look TruckUnlock", trucks.GetCost()));
  EXPECT_FALSE(IsShown("TruckUnlock/Canvas/Image/Btn/bg_gray"));
  Run("tap TruckUnlock/Canvas/Image/Btn");
  EXPECT_EQ(trucks.Lv(), 2);
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 0);
  EXPECT_FALSE(IsShown("TruckUnlock/Canvas"));

  SandMgr::Instance().CurInfo()->UpgradeArea();
  EXPECT_TRUE(IsShown("TruckUnlock/Canvas/Image/Btn"));
}

TEST_F(WorldTest, TheLockPropsAndTheStatueFollowWhatWasBought) {
  StartPastTutorial();
  EXPECT_FALSE(IsShown("GoldStatue"));
  Run("diamonds 1000");
  MiningFactoryMgr::Instance().CurInfo()->Unlock();
  EXPECT_FALSE(IsShown("MiningPlot/box"));

  QelAdMgr::Instance().RemoveAds(RemoveADType::Plus);
  for (const int world : {2, 3, 4}) {
    WorldMgr::Instance().ChangeWorld(world);
    Run("wait 4");
    // Counting one statue also catches a copy left behind by the previous world. The box is back
    // because the unlock was bought in world 1.
    EXPECT_EQ(NodePath::FindAll("WorldCtrl/*/GoldStatue").size(), 1u) << world;
    EXPECT_TRUE(IsShown("MiningPlot/box")) << world;
  }
  Run("restart");
  EXPECT_TRUE(IsShown("GoldStatue"));
}

TEST_F(WorldTest, FlyingIconsArriveAndAreUsedAgain) {
  StartPastTutorial();
  const Vec3 target{2, 4, 0};
  GainCoinCtrl::Instance().ShowFlyEffect(Vec3(0), target, 3, "Icon_gold");
  const std::vector<Node*> icons = NodePath::FindAll("FxFly");
  ASSERT_EQ(icons.size(), 3u);
  Run("wait 2");
  EXPECT_FALSE(IsShown("FxFly"));
  // Being hidden is not enough: the icons must have ended at the target.
  for (const Node* icon : icons) EXPECT_LT(glm::distance(icon->Position(), target), 0.01f);

  GainCoinCtrl::Instance().ShowFlyEffect(Vec3(0), target, 3, "diamond_11");
  // The same nodes must come back with another picture, in whatever order.
  EXPECT_THAT(NodePath::FindAll("FxFly"), testing::UnorderedElementsAreArray(icons));
}

class PickupTest : public GameTest {
 protected:
  PickupTest() {
    StartPastTutorial();
    Run("fps 10");
  }

  static RandomRewardView& Pickup() { return RandomRewardCtrl::Instance().View(); }
};

TEST_F(PickupTest, ItComesAfterAMinuteAndStaysForTwo) {
  Run("wait 50");
  EXPECT_FALSE(Pickup().Go().ActiveInScene());
  ASSERT_TRUE(WaitUntil([] { return Pickup().Go().ActiveInScene(); }, 11));
  Run("wait 119");
  EXPECT_TRUE(Pickup().Go().ActiveInScene());
  Run("wait 2");
  EXPECT_FALSE(Pickup().Go().ActiveInScene());
}

TEST_F(PickupTest, OneThatIsTappedLateWaitsForItsWindowAndTheNextStaysInSight) {
  ASSERT_TRUE(WaitUntil([] { return Pickup().State() == RandomRewardState::Show; }, 61));
  // The tap comes about 100 seconds in, and 30 more pass the two-minute limit; the open window
  // keeps the pickup in place.
  Run("wait 100 \n look RandomRewardPoints/*/Diamond \n tap RandomRewardPoints/*/Diamond \n wait 30");
  ASSERT_TRUE(IsOpen("RandomRewardWindow"));
  EXPECT_TRUE(Pickup().Go().ActiveInScene());

  Pickup().Hide();
  Run("wait 2");
  EXPECT_EQ(Pickup().State(), RandomRewardState::Show);
  EXPECT_TRUE(Pickup().Go().ActiveInScene());
  // The next pickup must stand at full size, so nothing of the previous hide may still act on it.
  EXPECT_EQ(Pickup().Go().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace pebblor
