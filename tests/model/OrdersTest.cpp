/*
 * Checks the orders for bricks and the sites they are meant for: how offers are drawn and sized,
 * how an order runs, lapses and pays, and how a site is bought and built. Most tests write a save
 * first, start the model, act on the order of world 1, and then compare the live object with the
 * saved keys. Draws are random, so they are judged by how often an offer comes up, or by whether
 * it is among the possible ones.
 */
#include <map>

#include "model/ModelTest.h"
#include "model/buildings/BuildingMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/managers/ManagerCardMgr.h"
#include "model/orders/OrderMgr.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OrdersTest : public ModelTest {
 protected:
  // Valid only after Start, and refers to the order of the world in play.
  static OrderInfo& Order() { return *OrderMgr::Instance().CurOrder(); }

  // Call it before Start, as the model takes up the saved order when it loads.
  static void SaveOrder(int world, OrderState state, int remainTime) {
    LocalSave::SetInt(fmt::format("{}_OrderState", world), static_cast<int>(state));
    LocalSave::SetInt(fmt::format("{}_OrderRemainTime", world), remainTime);
  }

  // How often each "rarity bricks seconds diamonds" came up, as saved.
  std::map<std::string, int> DrawOffers(int count) {
    // The keys belong to world 1, so that world must be the one in play.
    std::map<std::string, int> offers;
    for (int i = 0; i < count; ++i) {
      Order().RandomOrder();
      ++offers[fmt::format("{} {} {} {}", SavedText("1_OrderRarity"), SavedText("1_OrderTarget"),
                           SavedText("1_OrderTargetTime"), SavedText("1_OrderTargetReward"))];
    }
    return offers;
  }
};

TEST_F(OrdersTest, OffersFollowTheirRarityAndTheForklifts) {
  LocalSave::SetInt("1_ForkliftCapacity", 5);  // One brick a second.
  Start();
  const auto about = [](const char* offer, int times) {
    // Counts may stray by 30 percent: 500 expected allows 351 to 649.
    return testing::Pair(offer, testing::AllOf(testing::Gt(times * 0.7), testing::Lt(times * 1.3)));
  };
  // The rarities come up 5 : 5 : 1, so 3300 draws give about 1500, 1500 and 300, each split evenly
  // over three time limits. The map sorts its keys as text, which sets the order here.
  EXPECT_THAT(DrawOffers(3300),
              ElementsAre(about("1 100 240 4", 500), about("1 110 300 3", 500), about("1 120 360 2", 500),
                          about("2 320 420 11", 500), about("2 340 480 10", 500), about("2 360 540 9", 500),
                          about("3 780 720 16", 100), about("3 810 780 15", 100), about("3 840 840 14", 100)));
}

// The offer made as a site's last house is claimed is sized for that site, and so is drawn again when the next is
// bought.
TEST_F(OrdersTest, OffersAreSizedForTheSiteThatIsBeingBuilt) {
  // The second site has half the share of the first, so its targets are half as large for the same
  // time.
  UseTable("site", "Site|OrderShare\n1|100\n2|50");
  LocalSave::SetInt("1_ForkliftCapacity", 5);  // One brick a second.
  Start();
  const auto offer = [] {
    return fmt::format("{} {} {}", static_cast<int>(Order().Rarity()), Order().Target(), Order().TargetTime());
  };
  // Any rarity and haste, as "rarity bricks seconds".
  const auto anyOffer = [](int share) {
    std::vector<std::string> offers;
    for (const auto& [rarity, seconds] : {std::pair(1, 360), {2, 540}, {3, 840}}) {
      for (const int haste : {0, 1, 2}) {
        // A step of haste takes 60 s off the limit but only 30 s worth of bricks off the target.
        // Rarity 2 with haste 1 gives 2 * 510 * 100 / 300 = 340 bricks in 480 s at share 100, and
        // 170 at share 50.
        const int bricks = rarity * (seconds - 30 * haste) * share / 300;
        offers.push_back(fmt::format("{} {} {}", rarity, bricks, seconds - 60 * haste));
      }
    }
    return testing::AnyOfArray(offers);
  };
  EXPECT_THAT(offer(), anyOffer(100));

  BuildingInfo& first = *BuildingMgr::Instance().GetInfo(1, 0);
  first.StepUp();
  first.StepUp();
  EXPECT_THAT(offer(), anyOffer(100));
  BuildingMgr::Instance().GetInfo(1, 1)->Unlock();
  EXPECT_THAT(offer(), anyOffer(50));
  // One draw could fit by luck, so the new share is checked over many.
  for (int i = 0; i < 20; ++i) {
    Order().RandomOrder();
    EXPECT_THAT(offer(), anyOffer(50));
  }
}

TEST_F(OrdersTest, OfficeCardsImproveTimeRewardAndRarityButNotTheTarget) {
  UseTable("managercardskill",
           "Index|Skill|IconStr|Value|RarityMul|LvMul|Desc\n1|OrderExtension||0.1\n2|OrderReward||0.5\n3|EpicOrder||9");
  UseTable("managercard",
           "Index|Name|IconStr|ManagerCardType|Rarity|Skills|TargetCount|SpinGet|Prob\n1|||Office|Common|1,2,3");
  LocalSave::SetBool("1_MgrCardIsUnlock", true);
  LocalSave::SetInt("1_MgrCardLv", 1);
  LocalSave::SetInt("1_ForkliftCapacity", 5);
  Start();
  ManagerCardMgr::Instance().Assign(1, 1, 1);
  auto offers = DrawOffers(1200);
  // The plain offer is 340 bricks in 480 s for 10 diamonds; a tenth more time makes 528 and half
  // more reward makes 15. Epic weight goes from 1 to 1 + 9 = 10, so the rarities come up 5 : 5 :
  // 10, and 1200 draws give about 300, 300 and 600, or 100, 100 and 200 for each time limit.
  EXPECT_NEAR(offers["2 340 528 15"], 100, 30);
  EXPECT_NEAR(offers["3 840 924 21"], 200, 50);
}

TEST_F(OrdersTest, AnOrderCountsBricksOnlyWhileRunningAndPaysOnce) {
  Start();
  using enum SendType;
  Hear({AcceptOrder, OrderValueChange, RefreshOrder, OrderComplete});
  const int target = Order().Target();
  const int reward = Order().TargetReward();
  // Neither bricks nor a claim have any effect before the order is accepted.
  Send::SendMsg(AddOrder, 5);
  Order().GetReward();
  EXPECT_THAT(heard, IsEmpty());

  Order().AcceptOrder(7);
  // A second accept is ignored, so building 7 stays.
  Order().AcceptOrder(8);
  EXPECT_EQ(LocalSave::GetInt("1_OrderBuildingID"), 7);
  EXPECT_EQ(Order().GetTimeProgress(), 1);
  // The first send stops one short, the second passes the target by 2 and completes the order, and
  // the third comes too late to count. Hence only two OrderValueChange messages.
  for (const int bricks : {target - 1, 3, 3}) Send::SendMsg(AddOrder, bricks);
  EXPECT_EQ(LocalSave::GetInt("1_OrderCurBrick"), target + 2);
  EXPECT_EQ(LocalSave::GetInt("1_OrderState"), 3);

  Order().GetReward();
  // The second claim finds a new offer that is not accepted yet, and pays nothing.
  Order().GetReward();
  EXPECT_THAT(heard, ElementsAre(AcceptOrder, OrderValueChange, OrderValueChange, RefreshOrder, OrderComplete));
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), reward);
  EXPECT_EQ(Order().CurBrick(), 0);
}

TEST_F(OrdersTest, TimeRunsOutOnlyInPlayAndCanBeExtended) {
  SaveOrder(1, OrderState::Doing, 3);
  // An order saved as running with no time left is already out of time once loaded.
  SaveOrder(2, OrderState::Doing, 0);
  SaveOrder(3, OrderState::Idle, 0);
  Start();
  EXPECT_EQ(OrderMgr::Instance().GetOrderInfo(2)->State(), OrderState::OutTime);
  EXPECT_EQ(Order().GetProgress(), 0) << "it has no target";
  EXPECT_EQ(Order().GetTimeProgress(), 0) << "it has no time limit";

  Hear({SendType::OrderOutTime});
  Wait(1.5f);
  EXPECT_EQ(LocalSave::GetInt("1_OrderRemainTime"), 3);
  Away(200);
  // The 1.5 s left are saved as 2, and the 200 s away are not taken off.
  EXPECT_EQ(LocalSave::GetInt("1_OrderRemainTime"), 2);
  Wait(5);
  EXPECT_EQ(heard.size(), 1u);
  // An offer saved with no time left starts over with 120 s.
  EXPECT_EQ(LocalSave::GetInt("3_OrderRemainTime"), 120);

  // This puts the lapsed order back to Doing with 300 s, which outlasts a relaunch.
  Order().AddMinute();
  Relaunch();
  EXPECT_EQ(Order().State(), OrderState::Doing);
  EXPECT_EQ(Order().RemainTime(), 300);
}

TEST_F(OrdersTest, AnOfferIsReplacedWhenItLapsesOrForDiamonds) {
  SaveOrder(1, OrderState::Idle, 1);
  LocalSave::SetString("Diamond", "9");
  Start();
  Hear({SendType::RefreshOrder});
  Wait(1.1f);
  // The first redraw costs 5 of the 9 diamonds; the 4 left do not pay for another, so only a tip
  // is shown. With the lapse that makes two refreshes.
  Order().DiamondRandom();
  Order().DiamondRandom();
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 4);
  EXPECT_THAT(calls, ElementsAre("ShowTip Not much diamonds"));
}

TEST_F(OrdersTest, ASiteIsBoughtThenGetsItsRoadThenEveryBuilding) {
  LocalSave::SetString("1_Gold", "3000");
  Start();
  EXPECT_TRUE(BuildingMgr::Instance().GetInfo(1, 0)->IsUnlock());
  EXPECT_EQ(BuildingMgr::Instance().GetInfo(99, 0), nullptr);
  BuildingInfo& site = *BuildingMgr::Instance().GetInfo(1, 2);
  EXPECT_FALSE(site.IsUnlock());
  ASSERT_TRUE(site.CanUnlock());
  site.Unlock();
  EXPECT_EQ(SavedText("1_Gold"), "0");

  for (const int building : {4, 5}) EXPECT_FALSE(site.CheckBuildingComplete(building));
  // The first call only lays the road and does not count for building 4: after 5 the step is still
  // 1, and it reaches 2 once 4 is completed in its turn. A repeat changes nothing.
  for (const auto& [building, step] : {std::pair(4, 1), {5, 1}, {4, 2}, {4, 2}}) {
    site.CompleteBuilding(building);
    EXPECT_EQ(LocalSave::GetInt("1_BuildingStep_2"), step);
  }
  EXPECT_TRUE(LocalSave::GetBool("1_BuildingComplete_2_5"));
}

}  // namespace
}  // namespace pebblor
