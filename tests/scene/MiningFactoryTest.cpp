/*
 * Buys the mining factory with diamonds through its buttons and counts the sale labels it then
 * shows, at the start and with saved upgrades at a low frame rate.
 */
#include "model/currency/CurrencyMgr.h"
#include "play/GameTest.h"

namespace pebblor {
namespace {

class MiningFactoryTest : public GameTest {
 protected:
  // Each sale shows its label for a second.
  int CountSales(int seconds) {
    int sales = 0;
    for (int second = 0; second < seconds; ++second) {
      Run("wait 1");
      sales += static_cast<int>(NodePath::FindAll("Mining_Car/coinCount").size());
    }
    return sales;
  }
};

TEST_F(MiningFactoryTest, OnceBoughtItSellsGemsAndOrnaments) {
  StartPastTutorial();
  Run("diamonds 999 \n look Lock/Canvas \n tap Lock/Canvas/Image/Btn");
  EXPECT_EQ(Run("text Win_MsgTipWindow/imgBG/txtTitle"), "Not much diamonds");

  // The 999 were too few; with 11 more, the 1010 pay for the factory and for Unlock01 below and
  // leave 0.
  Run("diamonds 11 \n wait 3 \n tap Lock/Canvas/Image/Btn");
  EXPECT_EQ(NodePath::FindAll("Mining_Car").size(), 2u);
  EXPECT_GE(CountSales(45), 1);

  Run("look Area/Unlock01 \n tap Unlock01/Canvas/Image/Btn \n wait 1");
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
  EXPECT_EQ(NodePath::Get("Miningbox/Miningbox01_1").LocalScale(), Vec3(5));
  EXPECT_TRUE(IsShown("Unlock02/Canvas/Image/Btn/bg_gray"));
}

TEST_F(MiningFactoryTest, AtItsCapsItKeepsSellingAtALowFrameRate) {
  StartPastTutorial({"1_MiningFactoryUnlock 1", "MiningFactory_1_MachineLv 4", "MiningFactory_1_ExcavatorCount 4",
                     "MiningFactory_1_ProductSpeed 20"});
  EXPECT_EQ(NodePath::FindAll("MiningFactory/Stations/*").size(), 4u);
  EXPECT_TRUE(IsShown("Model/Lv4/Works/Drill/Step5"));
  // Ten minutes at 10 frames per second come first, so the sales counted are those of a factory
  // that has long been running.
  Run("fps 10 \n wait 600");
  EXPECT_GE(CountSales(60), 8);
}

}  // namespace
}  // namespace pebblor
