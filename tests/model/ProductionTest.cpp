/*
 * Follows sand through the machine into bricks, and bricks and gems into gold, with the timing,
 * the saving and the prices along the way. A test sets levels and stocks in the save, starts the
 * model, lets frames pass, and reads the result from the live objects or from the save. Stocks in
 * the save lag behind the live ones, so several tests call Away(0) to flush them before reading.
 */
#include "model/ModelTest.h"
#include "model/ads/QelAdMgr.h"
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/areas/mining/MiningFactoryMgr.h"
#include "model/areas/office/OfficeMgr.h"
#include "model/boosts/DoubleRVMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/offline/OfflineMgr.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using ProductionTest = ModelTest;

// Follows the world in play, so it gives another machine after ChangeWorld.
MachineInfo& Machine() { return *MachineMgr::Instance().CurInfo(); }

TEST_F(ProductionTest, ACycleFeedsOneStationALevelWhileTheSandLasts) {
  LocalSave::SetInt("1_MachineLv", 2);
  LocalSave::SetInt("1_Station_1_CurItemCount", 39);
  Start();
  std::vector<std::string> batches;
  listeners.Add(SendType::ProductItem,
                [&](int station, int line) { batches.push_back(fmt::format("{}/{}", station, line)); });

  MachineMgr::Instance().AddSand(15, false);
  // The first cycle ends between 1.05 s and 1.15 s.
  Wait(1.05f);
  EXPECT_EQ(Machine().SandCount(), 15);
  Wait(0.1f);
  EXPECT_EQ(Machine().SandCount(), 11);
  Wait(10);
  // A batch takes 2 sand, and level 2 feeds two stations, so the sand goes 15, 11, 7, 3. The last
  // 3 are enough for station 0 alone and leave 1. Station 1 takes turns between its two lines.
  EXPECT_THAT(batches, ElementsAre("0/0", "1/0", "0/0", "1/1", "0/0", "1/0", "0/0"));

  // Station 1 passed its 40 with the first batch, and used sand all the same.
  Machine().GetStation(2)->ReduceWine(5);
  Away(0);
  EXPECT_EQ(LocalSave::GetInt("1_MachineSandCount"), 1);
  EXPECT_EQ(LocalSave::GetInt("1_Station_0_CurItemCount"), 8);
  EXPECT_EQ(LocalSave::GetInt("1_Station_1_CurItemCount"), 41);
  // Taking 5 from an empty station stops at 0.
  EXPECT_EQ(SavedText("1_Station_2_CurItemCount"), "0");
}

// So that a kill costs no more than the last seconds of flow.
TEST_F(ProductionTest, PlayWritesTheSandAndTheBricksEveryFiveSeconds) {
  LocalSave::SetInt("1_MachineSandCount", 1000);
  Start();
  std::vector<std::pair<int, int>> lastFrames;
  // Just over five seconds, so that at least one write falls within the loop.
  for (int frame = 0; frame < 5.1f / kFrame; ++frame) {
    Frames();
    lastFrames.emplace_back(Machine().SandCount(), Machine().GetStation(0)->CurItemCount());
  }
  const std::pair saved(LocalSave::GetInt("1_MachineSandCount"), LocalSave::GetInt("1_Station_0_CurItemCount"));
  EXPECT_LT(saved.first, 1000);
  // The saved pair must match a single frame, which shows that sand and bricks are written
  // together.
  EXPECT_THAT(lastFrames, testing::Contains(saved));
}

TEST_F(ProductionTest, OnlyTheWorldInPlayProduces) {
  LocalSave::SetInt("1_MachineSandCount", 10);
  LocalSave::SetInt("2_MachineSandCount", 10);
  Start();
  // Without StartPlay the new world is not in play yet, so 3 s pass and use no sand.
  WorldMgr::Instance().ChangeWorld(2);
  Wait(3);
  EXPECT_EQ(Machine().SandCount(), 10);
  StartPlay();
  Wait(1.2f);
  // World 2 has a machine of level 1, which feeds one station: one cycle takes 2.
  EXPECT_EQ(Machine().SandCount(), 8);
  EXPECT_EQ(MachineMgr::Instance().GetInfo(1)->SandCount(), 10);
}

TEST_F(ProductionTest, EstimatesAndSales) {
  for (const auto& [key, lv] : {std::pair("1_MachineLv", 2),
                                {"1_ProductSpeed", 11},
                                {"1_BrickPrice", 3},
                                {"1_ForkliftCount", 3},
                                {"1_ForkliftCapacity", 5},
                                {"1_ForkliftSpeed", 21}}) {
    LocalSave::SetInt(key, lv);
  }
  Start();
  EXPECT_NEAR(MachineMgr::Instance().GetSecondIncome(), 6 * 2 * 1.8, 1e-4);
  EXPECT_FLOAT_EQ(Machine().GetSecondBrick(), 3 * 10 * 2 / (20 * 0.9f));

  // Ten bricks at 6 gold each.
  EXPECT_EQ(OfficeMgr::Instance().Gain(10), 60);
  QelAdMgr::Instance().RemoveAds(RemoveADType::Plus);
  DoubleRVMgr::Instance().AddTime();
  OfflineMgr::Instance().SetMarketingExpert(true);
  EXPECT_NEAR(OfficeMgr::Instance().Gain(10), 66, 1e-4);
  // Gain returns 66 but pays four times that, 264, on top of the 60 from the first sale.
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 60 + 264);
}

TEST_F(ProductionTest, TheAutoAreaIsBoughtWithGoldAndStoresWholeSand) {
  // One short of the price, to test the exact limit.
  LocalSave::SetString("1_Gold", "9999");
  Start();
  AutoAreaInfo& rig = *AutoAreaMgr::Instance().CurInfo();
  Hear({SendType::AutoAreaUnlock});
  rig.Unlock();
  EXPECT_THAT(calls, ElementsAre("ShowTip Not much cash"));
  EXPECT_FALSE(rig.IsUnlock());
  CurrencyMgr::Instance().AddCoin(1);
  rig.Unlock();
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(SavedText("1_Gold"), "0");
  EXPECT_TRUE(LocalSave::GetBool("1_AutoAreaUnlock"));

  // The stock stops at 0 when 5 are taken from 3, and the 2.9 that follow are saved as 2.
  for (const float sand : {3.f, -5.f, 2.9f}) rig.AddSand(sand);
  Away(0);
  EXPECT_EQ(LocalSave::GetFloat("1_AutoAreaSandCount"), 2);
}

TEST_F(ProductionTest, TheMiningFactoryMakesAndSellsGemsOnceBought) {
  // Just enough for the factory and one level of a building, which is why the other building
  // cannot be raised afterwards.
  LocalSave::SetString("Diamond", "1010");
  LocalSave::SetInt("MiningFactory_1_MachineLv", 2);
  Start();
  MiningFactoryInfo& factory = *MiningFactoryMgr::Instance().CurInfo();
  Hear({SendType::MiningFactoryProductItem});
  Wait(6);
  ASSERT_TRUE(factory.CanUnlock());
  factory.Unlock();
  // The six seconds before the purchase do not count towards a cycle, so nothing is made in this
  // time either.
  Wait(4.5f);
  EXPECT_EQ(heard.size(), 0u);
  Wait(4.7f);
  // Two cycles have fed two stations by now, one gem each.
  EXPECT_EQ(heard.size(), 4u);

  // Only 2 gems are there, so the station ends at 0.
  factory.GetStation(0)->ReduceItem(3);
  EXPECT_EQ(factory.Gain(2), 20);
  factory.BuildingList()[1].LvUp();
  EXPECT_FALSE(factory.BuildingList()[0].CanLvUp());
  Away(0);
  for (const auto& [key, text] : {std::pair("1_MiningFactoryUnlock", "1"),
                                  {"1_MFStation_0_CurGemCount", "0"},
                                  {"1_MFStation_1_CurGemCount", "2"},
                                  {"1_MFBuilding_1_Lv", "1"},
                                  {"1_Gold", "20"},
                                  {"Diamond", "0"}}) {
    EXPECT_EQ(SavedText(key), text) << key;
  }
}

}  // namespace
}  // namespace pebblor
