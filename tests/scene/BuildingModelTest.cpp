/*
 * Builds house models from a share of progress and checks which pieces stand and where the next
 * brick goes. House takes a model from the shared ObjectPool and runs Init on it, BuildUnits turns
 * a count of units into the share RefreshPiece expects, and Shown counts the active pieces
 * afterwards. The last test goes through BuildingArea instead, on a site put together by hand from
 * named nodes.
 */
#include "framework/ObjectPool.h"
#include "model/buildings/BuildingInfo.h"
#include "model/orders/OrderMgr.h"
#include "play/GameTest.h"
#include "scene/production/town/BuildingArea.h"
#include "scene/production/town/BuildingModelView.h"

namespace pebblor {
namespace {

constexpr int kHouseModels = 12;

class BuildingModelTest : public GameTest {
 protected:
  BuildingModelTest() { StartPastTutorial(); }

  static BuildingModelView& House(int number) {
    auto& model = ObjectPool::Instance()
                      .Get("Building", Format("Model/House_{0}", number))
                      .AddMissingComponent<BuildingModelView>();
    model.Init();
    return model;
  }
  static Node& Pieces(const BuildingModelView& model) { return model.GetNode().Get("Model/House"); }
  static int Shown(const Node& group) { return std::ranges::count_if(group.Children(), &Node::ActiveSelf); }

  // Half a unit more keeps clear of rounding.
  static void BuildUnits(BuildingModelView& model, int units, float delay = 0) {
    // With a UnitCount of 100, 3 units give 3.5 / 100 = 0.035, midway between the shares of units
    // 3 and 4.
    model.RefreshPiece((static_cast<float>(units) + 0.5f) / static_cast<float>(model.UnitCount()), delay);
  }
};

TEST_F(BuildingModelTest, EveryHouseRisesFromTheGroundUntilAllOfItStands) {
  for (int number = 1; number <= kHouseModels; ++number) {
    SCOPED_TRACE(number);
    BuildingModelView& model = House(number);
    EXPECT_EQ(Shown(Pieces(model)), 0);
    float height = 0;
    for (int units = 0; units < model.UnitCount(); ++units) {
      BuildUnits(model, units);
      // The allowance of 0.011 lets a brick lie level with the one before it; as height starts at
      // 0, the first may not lie below the ground.
      ASSERT_GT(model.GetLastBrickPos().y, height - 0.011f);
      height = model.GetLastBrickPos().y;
    }
    model.RefreshPiece(1, 0);
    // Going back from 1 to 0 takes no piece away, so the full count still stands.
    model.RefreshPiece(0, 0);
    EXPECT_EQ(Shown(Pieces(model)), Pieces(model).ChildCount());
    ObjectPool::Instance().Get("Building", Format("ModelComplete/House_{0}", number));
  }
}

TEST_F(BuildingModelTest, ABeamGrowsStepByStepWithTheNextBrickPastItsEnd) {
  BuildingModelView& model = House(1);
  const auto isGrowing = [](const Node& piece) { return piece.Name() == "Beam_L" && piece.ActiveSelf(); };
  auto pieces = Pieces(model).Children();
  int units = 0;
  while (std::ranges::none_of(pieces, isGrowing)) BuildUnits(model, ++units);
  const Node& beam = *std::ranges::find_if(pieces, isGrowing);
  EXPECT_FLOAT_EQ(beam.LocalScale().z, 0.1f);
  // One step of the beam stands here, scale 0.1, and the brick lies two steps from its origin. At
  // three steps, scale 0.3, it must lie at four, hence 2 * twoSteps below.
  const Vec3 twoSteps = model.GetLastBrickPos() - beam.Position();

  BuildUnits(model, units + 2);
  EXPECT_FLOAT_EQ(beam.LocalScale().z, 0.3f);
  EXPECT_NEAR(distance(model.GetLastBrickPos(), beam.Position() + 2.f * twoSteps), 0, 1e-4);
  EXPECT_NEAR(dot(Normalized(twoSteps), beam.Forward()), 1, 1e-4);
}

TEST_F(BuildingModelTest, APieceWaitsForItsBrickAndNeverComesOnceTheModelIsReset) {
  BuildingModelView& model = House(1);
  const Vec3 first = model.GetLastBrickPos();
  // The brick position moves at once while the piece follows after the delay of 0.5: none at 0.4,
  // one at 0.6.
  BuildUnits(model, 1, 0.5f);
  EXPECT_NE(model.GetLastBrickPos(), first);
  Run("wait 0.4");
  EXPECT_EQ(Shown(Pieces(model)), 0);
  Run("wait 0.2");
  EXPECT_EQ(Shown(Pieces(model)), 1);

  BuildUnits(model, 9, 0.5f);
  model.Reset();
  // Longer than the 0.5 delay, so a piece still pending after Reset would have shown up by now.
  Run("wait 1");
  EXPECT_EQ(Shown(Pieces(model)), 0);
}

TEST_F(BuildingModelTest, AHouseWithoutAModelOrADecorationBuildsTheHalfThatItHas) {
  Node& site = Node::Create("Site");
  for (const char* land : {"Grass", "Tree", "Wild", "Cleared", "Supplies"}) Node::Create(land, &site);
  Node& bare = Node::Create("House_1", &Node::Create("B_bare", &site));
  Node& garden = Node::Create("B_garden", &site);
  Node::Create("House_none", &garden);
  const Node& bench = Node::Create("Bench", &garden);
  const Node& hedge = Node::Create("Hedge", &garden);

  BuildingInfo info(1, 0);
  BuildingArea area(site);
  area.SetInfo(info, *OrderMgr::Instance().CurOrder());
  EXPECT_TRUE(info.IsRoadUnlock()) << "a site without a road skips that order";

  area.GetBuilding(0)->RefreshProgress(1, 0);
  const Node& pieces = bare.Child(0).Get("Model/House");
  EXPECT_EQ(Shown(pieces), pieces.ChildCount());

  // Half of two decorations is one, taken in child order: the bench stands and the hedge waits.
  area.GetBuilding(1)->RefreshProgress(0.5f, 0);
  EXPECT_TRUE(bench.ActiveSelf());
  EXPECT_FALSE(hedge.ActiveSelf());
  area.Recycle();
}

}  // namespace
}  // namespace pebblor
