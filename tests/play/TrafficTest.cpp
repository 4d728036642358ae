#include <algorithm>
#include <array>
#include <vector>

#include "model/worlds/WorldMgr.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "play/GameTest.h"
#include "scene/transport/truck/TruckCtrl.h"
#include "scene/transport/truck/TruckCtrlView.h"
#include "scene/transport/truck/TruckView.h"

namespace pebblor {
namespace {

// What a vehicle covers of the ground: a rectangle that turns with it.
struct Footprint {
  const Node* vehicle;
  Vec2 center;
  std::array<Vec2, 2> axes;
  Vec2 half;

  // Touching is allowed: rectangles that share no more than this much are apart.
  static constexpr float kTouch = 0.02f;

  static Footprint Of(Node& vehicle) {
    Bounds local;
    for (MeshRenderer* mesh : vehicle.GetComponentsInChildren<MeshRenderer>()) {
      if (!mesh->IsActive()) continue;
      const Bounds& box = mesh->GetMesh().GetBounds();
      if (box.min.x > box.max.x) continue;
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        local.Add(vehicle.ToLocal(mesh->GetNode().ToWorld(point)));
      }
    }
    const Vec3 middle = vehicle.ToWorld(local.Center());
    const Vec3 across = vehicle.ToWorld(local.Center() + Vec3(1, 0, 0)) - middle;
    const Vec3 along = vehicle.ToWorld(local.Center() + Vec3(0, 0, 1)) - middle;
    const Vec3 size = local.Size();
    const float acrossScale = glm::length(Vec2(across.x, across.z));
    const float alongScale = glm::length(Vec2(along.x, along.z));
    return {&vehicle,
            {middle.x, middle.z},
            {acrossScale > 0 ? Vec2(across.x, across.z) / acrossScale : Vec2(1, 0),
             alongScale > 0 ? Vec2(along.x, along.z) / alongScale : Vec2(0, 1)},
            {size.x * acrossScale / 2, size.z * alongScale / 2}};
  }

  float Reach(Vec2 axis) const {
    return half.x * std::abs(glm::dot(axes[0], axis)) + half.y * std::abs(glm::dot(axes[1], axis));
  }

  bool Overlaps(const Footprint& other) const {
    for (const auto* shape : {this, &other}) {
      for (const Vec2 axis : shape->axes) {
        const float apart = std::abs(glm::dot(other.center - center, axis));
        if (apart >= Reach(axis) + other.Reach(axis) - kTouch) return false;
      }
    }
    return true;
  }
};

bool OnTheWayBack(const TruckView& truck) {
  return truck.State() == TruckState::Exit || truck.State() == TruckState::Idle;
}

// The trucks in view that overlap, by pairs, while `pair` holds for them. A few of them fail the test with their
// places.
template <class Pair>
int CountOverlaps(const Pair& pair) {
  int overlaps = 0;
  const auto trucks = TruckCtrl::Instance().CtrlView()->Trucks();
  for (std::size_t a = 0; a < trucks.size(); ++a) {
    for (std::size_t b = a + 1; b < trucks.size(); ++b) {
      if (!pair(*trucks[a], *trucks[b])) continue;
      const Footprint one = Footprint::Of(trucks[a]->GetNode());
      const Footprint other = Footprint::Of(trucks[b]->GetNode());
      if (!one.Overlaps(other)) continue;
      ++overlaps;
      ADD_FAILURE() << "trucks in states " << static_cast<int>(trucks[a]->State()) << " and "
                    << static_cast<int>(trucks[b]->State()) << " overlap at " << one.center.x << ", " << one.center.y
                    << " and " << other.center.x << ", " << other.center.y;
    }
  }
  return overlaps;
}

class TrafficTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  // Watches for `seconds`, and gives up after the first overlap.
  template <class Pair>
  void ExpectApart(const Pair& pair, double seconds) {
    WaitUntil([&] { return CountOverlaps(pair) > 0; }, seconds);
  }
};

// With more trucks than excavators, most of them wait at the end of the exit road, and more come back all the time.
TEST_P(TrafficTest, IdleTrucksQueueAtTheEndOfTheExitRoad) {
  const int world = GetParam();
  StartPastTutorial({Format("CurWorldID {0}", world), Format("World_{0}_Unlock 1", world),
                     Format("{0}_TruckCount 6", world), Format("{0}_ExcavatorCount 1", world)});
  const auto waitingBoth = [](const TruckView& one, const TruckView& other) {
    return OnTheWayBack(one) && OnTheWayBack(other);
  };
  ExpectApart(waitingBoth, 120);
  const auto idle = [] {
    return std::ranges::count(TruckCtrl::Instance().CtrlView()->Trucks(), TruckState::Idle, &TruckView::State);
  };
  EXPECT_GE(idle(), 2) << "the queue was not tried";

  Run("restart");
  ExpectApart(waitingBoth, 20);
  EXPECT_GE(idle(), 2);

  // The next world of the same look gets the very same trucks.
  WorldMgr::Instance().ChangeWorld(world + 3);
  ExpectApart(waitingBoth, 20);
}

INSTANTIATE_TEST_SUITE_P(Worlds, TrafficTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace pebblor
