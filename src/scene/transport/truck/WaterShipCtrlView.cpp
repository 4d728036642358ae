#include "scene/transport/truck/WaterShipCtrlView.h"

#include "framework/ObjectPool.h"
#include "scene/NodeQuery.h"
#include "scene/PathProxy.h"
#include "scene/WorldModel.h"
#include "scene/transport/sand/SandCtrl.h"
#include "scene/transport/sand/WaterSandCtrlView.h"
#include "scene/transport/truck/TruckView.h"
#include "scene/transport/truck/WaterShipView.h"

namespace pebblor {

float WaterShipCtrlView::FairwayZ() const { return GetNode().Get("Fairway").Position().z; }

std::vector<Vec3> WaterShipCtrlView::MeetingPoints() const {
  std::vector<Vec3> points = RoadTurns();
  // Every lane has its channels, whether its dredger is bought or not.
  const auto& sand = static_cast<const WaterSandCtrlView&>(*SandCtrl::Instance().CtrlView());
  const float fairway = FairwayZ();
  for (const LinePathProxy* lane : sand.Lanes()) {
    for (const Vec3 mouth : WaterShipView::ChannelMouths(lane->GetPoint(0).pos, fairway)) points.push_back(mouth);
  }
  return points;
}

float WaterShipCtrlView::VehicleScale() const {
  // The truck that junctions are sized for, which is not kept: no truck drives in a water world.
  Node& truck = ObjectPool::Instance().Get("Truck", "Truck_1");
  const float truckReach = TruckView::MeasureBody(truck).Reach();
  truck.Destroy();
  return Trucks().front()->BodyShape().Reach() / truckReach;
}

TruckView& WaterShipCtrlView::SpawnTruck() {
  return *Attach<WaterShipView>(SpawnWorldModel("Truck", "ShipTruck", GetNode()), *this, false);
}

}  // namespace pebblor
