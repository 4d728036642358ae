/*
 * Tests the sheet on which the player upgrades an area: how a tap in the world opens it, what its
 * rows say about their records, and how payment, the advert offer, caps and tiers behave. Each
 * test starts the game past the tutorial with the saved values it needs, opens the sheet and
 * compares what is shown with the records behind it. Rows are addressed by position from 1, so
 * Up01#1 shows Records()[0].
 */
#include "model/ads/QelAdMgr.h"
#include "model/areas/AreaMgr.h"
#include "model/areas/StatRow.h"
#include "model/currency/CurrencyMgr.h"
#include "platform/input/Picking.h"
#include "play/GameTest.h"
#include "ui/upgrade/BaseUpgradeWindow.h"
#include "ui/upgrade/UpgradeView.h"

namespace pebblor {
namespace {

class UpgradeWindowTest : public GameTest {
 protected:
  void Open(AreaType area) {
    BaseUpgradeWindow::OpenWindow(area, false);
    Run("wait 0.4");
  }

  static AreaInfo& Area(AreaType area) { return *BaseAreaMgr::Of(area).CurInfo(); }
  // AddCoin takes a difference, which is negative when gold is to fall: going from 500 to 0 adds
  // -500.
  static void SetGold(double gold) { CurrencyMgr::Instance().AddCoin(gold - CurrencyMgr::Instance().GetCoin()); }

  // Like "**...": filled and empty stars.
  static std::string Stars(std::string_view row) {
    std::string stars;
    for (const Node& star : NodePath::Get(row).Get("StarRoot").Children()) {
      // Inactive stars are left out, so the length tells how many the row shows. Two active stars
      // with the first one filled give "*.".
      if (star.ActiveSelf()) stars += star.Child(0).ActiveSelf() ? '*' : '.';
    }
    return stars;
  }
};

TEST_F(UpgradeWindowTest, ATapOnAnAreaOpensItsSheetAndLeavesTheAreaInSight) {
  for (const char* world : {"1", "2", "3"}) {
    StartPastTutorial({Format("CurWorldID {0}", world), Format("{0}_AutoAreaUnlock 1", world),
                       Format("{0}_MiningFactoryUnlock 1", world)});
    std::vector<std::string> opened;
    for (const Node* center : NodePath::FindAll("Center")) {
      // A center without a tag does not stand for an area that opens a sheet.
      if (center->Tag().empty()) continue;
      // The node is brought into view first, since ScreenPointOf may have no point to give and its
      // result is used unchecked below.
      driver.GetHand().Look(*center);
      driver.GetHand().Tap(*Picking::ScreenPointOf(*center));
      // A vehicle that stands there takes the tap for itself.
      if (!IsShown("bg/Emblem")) driver.GetHand().Tap(*Picking::ScreenPointOf(*center) + Vec2(-200, 0));
      // The sheet and the view must have settled before their positions are compared.
      Run("wait 1.2");
      opened.push_back(WindowMgr::Instance().OpenList().back());
      // Screen points are measured from the bottom left, so a larger y is higher up. The area has
      // to be more than 100 pixels above the sheet's emblem.
      EXPECT_GT(Picking::ScreenPointOf(*center)->y, Picking::ScreenPointOf(NodePath::Get("bg/Emblem"))->y + 100);
      Run("tap Btn_closed\n wait 0.4");
    }
    // The order in which the centers are found does not matter, but a sheet that is missing, or
    // opened by two areas, fails.
    EXPECT_THAT(opened,
                testing::UnorderedElementsAre("MachineUpgradeWindow", "SandUpgradeWindow", "OfficeUpgradeWindow",
                                              "AutoAreaUpgradeWindow", "MiningUpgradeWindow"));
  }
}

TEST_F(UpgradeWindowTest, RowsDescribeTheirRecords) {
  StartPastTutorial({"1_ExcavatorSpeed 2", "1_TruckSpeed 4", "MiningFactory_1_ProductSpeed 12"});
  const struct {
    AreaType area;
    const char* row;
    const char* desc;
    const char* level;
    const char* stars;
  } cases[] = {
      {AreaType::Machine, "Up01#1", "Each station holds 40 bricks", "Level: 1/10", "....."},
      {AreaType::Sand, "Up01#1", "Digging speed +20%", "Level: 2/10", "*...."},
      {AreaType::Sand, "Up01#3", "Add a truck", "Level: 1/2", "*."},
      {AreaType::Office, "Up01#2", "Speed of each truck +1.5%", "Level: 4/10", "**..."},
      {AreaType::AutoArea, "Up01#1", "Drilling speed x1", "Level: 1/10", "....."},
      {AreaType::MiningFactory, "Up01#2", "Mining speed +120%", "Level: 12/20", "**.."},
  };
  // A star stands for a finished step, not for one that has begun: level 4 of 10 fills two of five
  // stars, level 2 one and level 1 none.
  for (const auto& [area, row, desc, level, stars] : cases) {
    Open(area);
    EXPECT_EQ(Run(Format("text {0}/txtDesc", row)), desc);
    EXPECT_EQ(Run(Format("text {0}/txtLv", row)), level) << desc;
    EXPECT_EQ(Stars(row), stars) << desc;
    // An empty answer means that no label overflows or lacks a glyph.
    EXPECT_EQ(Run("problems"), "");
    Run("tap Btn_closed\n wait 0.4");
  }
}

TEST_F(UpgradeWindowTest, ARowWhoseCapIsZeroHidesItsStars) {
  StartPastTutorial();
  Open(AreaType::Office);
  // This is a copy, so that the cap of 0 does not reach the game's own row.
  StatRow row = Area(AreaType::Office).Records()[0]->Row();
  row.maxLvStepList = {0};
  BaseDataInfo record(Area(AreaType::Office), OfficeDataType::BrickPrice, row);

  UpgradeView& view = *NodePath::Get("Up01#1").GetComponent<UpgradeView>();
  view.SetData(record);
  view.Refresh(true);
  EXPECT_EQ(Stars("Up01#1"), "");
  // The view lives on after this test's local record is gone, so it gets the real one back.
  view.SetData(*Area(AreaType::Office).Records()[0]);
}

TEST_F(UpgradeWindowTest, APurchaseThatEmptiesTheWalletOffersOneLevelForAnAdvert) {
  StartPastTutorial({"RateCount 1"});
  // Without an advert at hand the offer could be missing for that reason alone, and the checks
  // that it is not shown would prove nothing.
  ASSERT_TRUE(WaitUntil([] { return QelAdMgr::Instance().IsRewardADReady(); }, 10));
  const BaseDataInfo& record = *Area(AreaType::Office).GetData(OfficeDataType::BrickPrice);
  Open(AreaType::Office);
  Run("tap Up01#1/Btn_upgrade\n wait 1.2");
  EXPECT_EQ(record.Lv(), 1) << "bought without gold";
  EXPECT_FALSE(IsShown("Btn_free"));

  // This is the exact price of one level, so the purchase raises the level from 1 to 2 and leaves
  // no gold.
  SetGold(record.GetCost());
  Run("tap Up01#1/Btn_upgrade\n wait 0.7");
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 0);
  // Gold that comes and goes starts the delay again.
  SetGold(record.GetCost());
  // By the next check 1.4 s have passed since the purchase, but only 0.7 s since the gold last ran
  // out. The offer is not there yet, and 0.5 s later it can be tapped, so the delay lies between
  // 0.7 s and 1.2 s.
  SetGold(0);
  Run("wait 0.7");
  EXPECT_FALSE(IsShown("Btn_free"));

  QelAdMgr::Instance().RemoveAds(RemoveADType::Plus);
  Run("wait 0.5\n tap Up01#1/Btn_free\n wait 1.2");
  // The advert's level comes on top of the bought one and costs nothing, so the gold stays at 0.
  EXPECT_EQ(record.Lv(), 3);
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), 0);
  EXPECT_FALSE(IsShown("Btn_free"));
}

TEST_F(UpgradeWindowTest, TheTierRisesOnceEveryRowIsAtItsCap) {
  // Brick price is one level below its cap of 15 and the other two rows are at their cap of 10, so
  // a single purchase completes the tier.
  StartPastTutorial({"RateCount 1", "1_BrickPrice 14", "1_TruckSpeed 10", "1_ForkliftSpeed 10"});
  SetGold(1e9);
  Open(AreaType::Office);
  EXPECT_FALSE(IsShown("AreaLv/btnUpgrade"));
  Run("tap Up01#1/Btn_upgrade");
  EXPECT_EQ(Run("text Up01#1/Btn_upgrade/gold"), "Max");

  const double gold = CurrencyMgr::Instance().GetCoin();
  Run("tap Up01#1/Btn_upgrade");
  EXPECT_EQ(CurrencyMgr::Instance().GetCoin(), gold) << "charged at the cap";

  // The new tier lifts the cap from 15 to 30 and keeps the level. The row can be bought again, and
  // the tier button goes until the rows are full once more.
  Run("tap AreaLv/btnUpgrade");
  EXPECT_EQ(Run("text AreaLv/txtLv"), "Area Level : 2");
  EXPECT_EQ(Run("text Up01#1/txtLv"), "Level: 15/30");
  EXPECT_NE(Run("text Up01#1/Btn_upgrade/gold"), "Max");
  EXPECT_FALSE(IsShown("AreaLv/btnUpgrade"));
}

TEST_F(UpgradeWindowTest, ASecondTapWhileTheSheetSlidesAwayBuysNothing) {
  StartPastTutorial({"RateCount 1"});
  SetGold(1e9);
  Open(AreaType::Office);
  BaseUpgradeWindow::Close(AreaType::Office);
  // There is no wait after Close, so the tap arrives while the sheet is still on its way out. With
  // this much gold, only the closing can prevent a purchase.
  Run("tap Up01#1/Btn_upgrade");
  EXPECT_EQ(Area(AreaType::Office).GetLv(OfficeDataType::BrickPrice), 1);
}

}  // namespace
}  // namespace pebblor
