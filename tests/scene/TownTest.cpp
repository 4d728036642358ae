/*
 * Plays the town from the first road to the last site: orders are opened and accepted at signs,
 * filled with bricks, collected, left to run out or kept across a change of world. Tap, Accept and
 * Collect work the screens with waits for camera and windows, while Deliver and RunOutOfTime act
 * on the current order directly. Order and Town look up the current object at each call. Other
 * tests build a site from bare nodes or read colours from the meshes.
 */
#include <set>

#include "model/ads/QelAdMgr.h"
#include "model/buildings/BuildingInfo.h"
#include "model/currency/CurrencyMgr.h"
#include "model/orders/OrderMgr.h"
#include "model/research/RefResearch.h"
#include "model/worlds/WorldMgr.h"
#include "platform/base/Color.h"
#include "platform/input/Input.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "play/GameTest.h"
#include "scene/CameraCtrl.h"
#include "scene/production/BuildingCtrl.h"
#include "scene/production/town/BuildingArea.h"
#include "scene/production/town/BuildingView.h"
#include "services/SDKBundle.h"

namespace pebblor {
namespace {

// World 1's first site with its road step done, so that its houses are on offer.
constexpr std::string_view kRoadBuilt = "1_BuildingStep_0 1";

class TownTest : public GameTest {
 protected:
  // Without adverts, which would cover the town.
  void Start(std::initializer_list<std::string_view> saved = {}) {
    Run("set RateCount 1");
    StartPastTutorial(saved);
    QelAdMgr::Instance().RemoveAds(RemoveADType::Plus);
  }

  static OrderInfo& Order() { return *OrderMgr::Instance().CurOrder(); }
  static BuildingView& Town() { return *BuildingCtrl::Instance().CurBuilding(); }
  static int Count(std::string_view path) { return static_cast<int>(NodePath::FindAll(path).size()); }
  static int Signs() { return Count("OrderBuildingUI"); }
  static int HousePieces() { return Count("Model/House/*"); }

  void Tap(std::string_view path) {
    // The tap goes to where the node is on screen, so the camera is sent there first and gets 1.1
    // seconds to arrive.
    CameraCtrl::Instance().SetCameraLookPos(NodePath::Get(path).Position());
    Run(Format("wait 1.1\n tap {0}\n wait 0.4", path));
  }
  void OpenOffer(std::string_view building) { Tap(Format("{0}/OrderBuildingUI/No_bld/Canvas/bg/btn", building)); }
  void Accept(std::string_view building) {
    OpenOffer(building);
    Run("tap Btn_Accept\n wait 1.5");
  }
  // Rounds up so that no share falls short: 0.6 of 61 bricks is 36.6 and delivers 37, and a share
  // of 1 fills the order.
  static void Deliver(float share) { Order().AddBrick(ToInt(std::ceil(static_cast<float>(Order().Target()) * share))); }
  void Collect() {
    Tap("Btn_Finish");
    Run("tap Btn_Reward\n wait 2");
  }
  void RunOutOfTime() {
    // UseUpTime empties the clock; the wait gives the game more than a second to act on it.
    Order().UseUpTime();
    Run("wait 1.1");
  }
  void Travel(int world) {
    WorldMgr::Instance().ChangeWorld(world);
    Run("wait 4\n close SignWindow\n wait 0.5");
  }
  void VisitAnotherWorld() {
    Travel(2);
    // Both counts are 0 or more, so a sum of 0 rules out pieces and gardens of the first world
    // alike.
    EXPECT_EQ(HousePieces() + Count("Garden"), 0);
    EXPECT_TRUE(IsShown("Ground/Variants/Variant2"));
    EXPECT_FALSE(IsShown("Variant1"));
    EXPECT_TRUE(IsShown("Road/OrderBuildingUI"));
    Travel(1);
  }
};

TEST_F(TownTest, ThereIsNoTownDuringTheTutorial) {
  Run("wait 4");
  EXPECT_EQ(BuildingCtrl::Instance().GetCanUsePoint(Vec3(0)), nullptr);
  Run("follow 600");
  EXPECT_EQ(Signs(), 1);
}

TEST_F(TownTest, OrdersBuildTheRoadThenTheHousesAndThenTheNextSiteIsForSale) {
  Start();
  EXPECT_EQ(Signs(), 1);
  Accept("Road");
  EXPECT_EQ(Signs(), 0);
  Deliver(1);
  // Worked out before Collect, which pays the reward and moves on from this order.
  const double diamonds = CurrencyMgr::Instance().Diamond() + Order().TargetReward();
  Collect();
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds);

  for (int left = 4; const char* house : {"B_3", "B_1", "B_4", "B_2"}) {
    // left drops after the comparison: with B_3 there are 4 signs before the order and 3 uncleared
    // plots after it, with B_2 one sign and then none.
    EXPECT_EQ(Signs(), left--);
    EXPECT_FALSE(IsShown("Bld_1/Tree"));
    Accept(house);
    EXPECT_EQ(Count("Supplies/*"), left) << "an ordered plot is cleared";
    Deliver(1);
    Collect();
    EXPECT_TRUE(IsShown(Format("{0}/Garden", house)));
  }
  EXPECT_EQ(NodePath::Get("Bld_1/Tree").LocalPosition().y, 0);
  // Finished houses no longer consist of Model/House pieces, so the count is 0 although four
  // houses stand.
  EXPECT_EQ(HousePieces() + Signs(), 0);

  // Empties the purse, whatever the orders have earned, so that the site cannot be paid for at
  // first.
  CurrencyMgr::Instance().AddCoin(-CurrencyMgr::Instance().GetCoin());
  Tap("UI/Unlock/Canvas/Image/Btn");
  EXPECT_TRUE(IsOpen("MsgTipWindow"));
  EXPECT_TRUE(IsShown("UI/Unlock/Canvas/Image/Btn/bg_gray"));
  Run("gold 2000\n wait 2");
  EXPECT_FALSE(IsShown("UI/Unlock/Canvas/Image/Btn/bg_gray"));
  Tap("UI/Unlock/Canvas/Image/Btn");
  EXPECT_LT(CurrencyMgr::Instance().GetCoin(), 2000);
  EXPECT_TRUE(IsShown("Bld_2/Road/OrderBuildingUI"));
  EXPECT_FALSE(IsShown("Bld_2/Wild"));
  EXPECT_TRUE(IsShown("Bld_3/Wild"));
}

// The road, and the house farthest from the stations, under the Normal offer that leaves the least time for a brick.
TEST_F(TownTest, TheFirstForkliftFinishesANormalOrderOnTheFirstSiteInTime) {
  for (const auto& [step, building] : {std::pair{"1_BuildingStep_0 0", "Road"}, {"1_BuildingStep_0 1", "B_4"}}) {
    SCOPED_TRACE(building);
    // 60 bricks in 240 seconds leave 4 seconds for each.
    Start({step, "1_OrderState 1", "1_OrderCurBrick 0", "1_OrderTarget 60", "1_OrderTargetTime 240",
           "1_OrderRemainTime 120"});
    Run("wait 30");
    Accept(building);
    // 300 seconds outlast the order's 240, so by the end it is either done or out of time.
    WaitUntil([] { return Order().State() != OrderState::Doing; }, 300);
    EXPECT_EQ(Order().State(), OrderState::Done);
  }
}

// The far row of the town, with what a player has when the last site opens: every level at the third tier's caps and
// the research of six steps. Nobody taps a forklift, and no manager gives the order more time.
TEST_F(TownTest, TheFleetThatOpensTheLastSiteFinishesANormalOrderThereInTime) {
  Start();
  for (const RefResearch& row : RefResearch::Rows()) {
    if (row.step <= 6) Run(Format("set 1_{0}_ResearchUnlock 1", row.index));
  }
  for (const char* area : {"Machine", "Sand", "Office", "Auto"}) Run(Format("set 1_{0}AreaLv 3", area));
  // A saved level above the cap reads as the cap.
  for (const char* stat : {"MachineLv", "ProductSpeed", "StationCapacity", "ForkliftCount", "ForkliftCapacity",
                           "ForkliftSpeed", "ExcavatorCount", "ExcavatorSpeed", "ExcavatorCapacity", "TruckCount",
                           "TruckSpeed", "RigSpeed", "RigCapacity"}) {
    Run(Format("set 1_{0} 999", stat));
  }
  // Sites count from 0 here and from 1 in the node names: five sites are passed, and index 5 below
  // is Bld_6.
  for (int site = 0; site < 5; ++site) Run(Format("set 1_BuildingStep_{0} 2", site));
  Start({"1_BuildingStep_5 1", "1_AutoAreaUnlock 1"});
  while (Order().Rarity() != OrderRarity::Normal || Order().TargetTime() != 240) Order().RandomOrder();
  Run("wait 30");
  Accept("Bld_6/B_4");
  WaitUntil([] { return Order().State() != OrderState::Doing; }, 300);
  EXPECT_EQ(Order().State(), OrderState::Done);
}

TEST_F(TownTest, AnOrderThatRanOutIsExtendedOrDroppedAndThenItsHouseFalls) {
  Start({kRoadBuilt});
  Accept("B_2");
  Deliver(0.6f);
  RunOutOfTime();
  Tap("Btn_Notime");
  Run("tap Btn_ads\n wait 0.5");
  EXPECT_EQ(Order().State(), OrderState::Doing);
  EXPECT_FALSE(IsShown("Btn_Notime"));

  RunOutOfTime();
  const int built = HousePieces();
  Tap("Btn_Notime");
  Run("tap layout/Btn_Refresh\n wait 2.2");
  // 2.2 seconds into the fall, part of the house is down and part still stands.
  EXPECT_THAT(HousePieces(), testing::AllOf(testing::Gt(0), testing::Lt(built)));
  // A tap on the sign during the fall opens no window, and 1.2 seconds later the last piece is
  // gone.
  Run("tap Btn_Notime\n wait 1.2");
  EXPECT_FALSE(IsOpen("OrderWindow"));
  EXPECT_EQ(HousePieces(), 0);
  EXPECT_EQ(Signs(), 4);

  Accept("B_2");
  Deliver(0.6f);
  // The new order may ask for another number of bricks, and Deliver rounds up, so the same share
  // can differ by a few pieces.
  EXPECT_NEAR(HousePieces(), built, 10);
}

TEST_F(TownTest, ARestartOrAWorldChangeBringsTheSameHouseBack) {
  for (const auto& [state, bricks] :
       {std::pair{OrderState::Doing, 40}, {OrderState::Done, 100}, {OrderState::OutTime, 70}}) {
    SCOPED_TRACE(bricks);
    Start({kRoadBuilt, Format("1_OrderState {0}", static_cast<int>(state)), Format("1_OrderCurBrick {0}", bricks),
           "1_OrderTarget 100", "1_OrderBuildingID 3", "1_OrderTargetTime 300", "1_OrderRemainTime 200"});
    const int built = HousePieces();
    // A brick brings more than one piece on average: 40 of 100 bricks already show over 40.
    EXPECT_GT(built, bricks);
    VisitAnotherWorld();
    EXPECT_EQ(HousePieces(), built);
    EXPECT_EQ(Signs(), 0);
    EXPECT_EQ(IsShown("Btn_Finish"), state == OrderState::Done);
    EXPECT_EQ(IsShown("Btn_Notime"), state == OrderState::OutTime);
  }
}

TEST_F(TownTest, LeavingWhileTheCameraTravelsKeepsTheCollectedHouseInItsOwnWorld) {
  Start({kRoadBuilt});
  Accept("B_2");
  Deliver(1);
  Run("camera 0 0 4\n wait 0.5");
  // Calls GetReward directly, because Collect would tap, send the camera elsewhere and wait; the
  // world has to change while the camera is still on its way.
  Order().GetReward();
  VisitAnotherWorld();
  EXPECT_TRUE(IsShown("B_2/Garden"));
  EXPECT_EQ(Signs(), 3);
}

TEST_F(TownTest, ForkliftsGetTheNearestFreePointBesideTheHouseAndThenShare) {
  Start({kRoadBuilt});
  Accept("B_2");
  const Vec3 house = NodePath::Get("Bld_1/B_2").Position();
  std::set<BuildingPoint*> taken;
  float lastX = -100;
  for (int i = 0; i < Count("points/*"); ++i) {
    // Seen from 50 units to the left, the nearest free point is the leftmost one, so as points are
    // taken the answers move to the right.
    BuildingPoint* point = Town().GetPoint(house - 50.f * kRight);
    EXPECT_GT(point->GetPos().x, std::exchange(lastX, point->GetPos().x));
    EXPECT_LT(distance(point->GetPos(), house), 1.5f);
    point->SetInUse(true);
    taken.insert(point);
  }
  // With all points in use GetPoint still answers with one of them, so forklifts share it and get
  // no null.
  EXPECT_TRUE(taken.contains(Town().GetPoint(house)));
}

TEST_F(TownTest, TheKeysThatEndAnOrderWorkInDeveloperModeOnly) {
  Start();
  Accept("Road");
  const auto press = [this](char key) {
    Input::FeedKey(key);
    Run("wait 1.1");
    return Order().State();
  };
  EXPECT_EQ(press('a'), OrderState::Doing);
  EXPECT_EQ(press('o'), OrderState::Doing);

  const_cast<SDKBundleSettings&>(SDKBundle::SDKSettings()).enableDevMode = true;
  EXPECT_EQ(press('o'), OrderState::OutTime);
  // Gives the order time again, so that it runs and the other key can finish it.
  Order().AddMinute();
  EXPECT_EQ(press('a'), OrderState::Done);
}

TEST_F(TownTest, SuppliesWaitForTheHouseTheyAreNamedAfterAndNeedOne) {
  Start();
  // Two houses, and supplies in the order given.
  const auto site = [](const std::vector<std::string>& plots) -> Node& {
    Node& node = Node::Create("Site");
    for (const char* part : {"Grass", "Tree", "Wild", "Cleared", "B_1", "B_2"}) Node::Create(part, &node);
    Node& supplies = Node::Create("Supplies", &node);
    for (const std::string& plot : plots) Node::Create(plot, &supplies);
    return node;
  };
  // Listed the other way round from the houses: matching by position would clear B_2's plot when
  // B_1 is finished.
  Node& shuffled = site({"B_2", "B_1"});
  const Node& first = shuffled.Get("Supplies/B_1");
  BuildingInfo info(1, 0);
  BuildingArea area(shuffled);
  area.SetInfo(info, Order());
  EXPECT_TRUE(first.ActiveSelf());
  info.CompleteBuilding(0);
  area.SetInfo(info, Order());
  EXPECT_FALSE(first.ActiveSelf()) << "the finished house's plot is cleared";
  EXPECT_TRUE(shuffled.Get("Supplies/B_2").ActiveSelf());

  // One name has no house on this site and the other is no house name; both come after two good
  // plots.
  for (const std::string plot : {"B_3", "Plot1"}) {
    Node& wrong = site({"B_1", "B_2", plot});
    EXPECT_THAT([&] { BuildingArea{wrong}; },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Site/Supplies/" + plot)))
        << plot;
  }
}

TEST_F(TownTest, TheWindowShowsTheChosenHouseAndRerollsForDiamonds) {
  Start({kRoadBuilt});
  for (const auto& [building, sprite] : {std::pair{"B_1", "house_0001"}, {"B_4", "house_0004"}}) {
    Run("close OrderWindow\n wait 0.4");
    OpenOffer(building);
    // The picture of the house shown before has to be gone, or there would be 3.
    ASSERT_EQ(Count("Content/bg/*"), 2) << "one picture, and the builder";
    EXPECT_EQ(NodePath::Get("Content/bg/*").GetComponent<Image>()->GetSprite()->Name(), sprite);
  }
  EXPECT_FALSE(IsShown("Btn_ads") || IsShown("Btn_Reward"));

  // A reroll costs 5 diamonds, which takes the balance to 0.
  Run("diamonds 5\n tap Accept/Btn_Refresh");
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
  EXPECT_EQ(Run("text Text_refresh/Text"), "02:00");
  EXPECT_EQ(Run("text Text_brick"), FormatNumber(Order().Target()));
  EXPECT_EQ(Run("problems"), "");
}

// The lawns, the hedges and the plots' grass are green in the valley and the harbour, and sand in the desert.
TEST_F(TownTest, OnlyTheDesertHasNoLawns) {
  const auto lawnCorners = [] {
    std::vector<Color> greens;
    for (const char* hex : {"#8FD45A", "#9FDA71", "#3FAE5A"}) greens.push_back(*Color::Parse(hex));
    int corners = 0;
    for (const char* part : {"Garden", "Grass"}) {
      for (Node* node : NodePath::FindAll(part)) {
        for (MeshRenderer* mesh : node->GetComponentsInChildren<MeshRenderer>()) {
          if (!mesh->IsActive()) continue;
          for (const Mesh::Chunk& chunk : mesh->GetMesh().Chunks()) {
            for (const Mesh::Vertex& vertex : chunk.vertices) {
              // A corner counts once, even if it lies near two greens, and 0.01 absorbs rounding
              // of the colour.
              corners += std::ranges::any_of(greens, [&vertex](const Color& green) {
                return glm::distance(Vec3(vertex.color), Vec3(green.r, green.g, green.b)) < 0.01f;
              });
            }
          }
        }
      }
    }
    return corners;
  };
  for (const int world : {1, 2, 3}) {
    std::vector<std::string> saved = {Format("CurWorldID {0}", world), Format("World_{0}_Unlock 1", world)};
    for (int site = 0; site < 6; ++site) {
      // Six sites with 12 houses make 72 house entries and 6 steps for each world, written before
      // Start reads them.
      saved.push_back(Format("{0}_BuildingStep_{1} 99", world, site));
      for (int house = 1; house <= 12; ++house)
        saved.push_back(Format("{0}_BuildingComplete_{1}_{2} 1", world, site, house));
    }
    for (const std::string& entry : saved) Run(Format("set {0}", entry));
    Start();
    if (world == 3) {
      EXPECT_EQ(lawnCorners(), 0);
    } else {
      EXPECT_GT(lawnCorners(), 0) << "in world " << world;
    }
  }
}

}  // namespace
}  // namespace pebblor
