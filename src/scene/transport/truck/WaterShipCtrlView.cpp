#include "scene/transport/truck/WaterShipCtrlView.h"

#include "scene/NodeQuery.h"
#include "scene/WorldModel.h"
#include "scene/transport/truck/WaterShipView.h"

namespace pebblor {

TruckView& WaterShipCtrlView::SpawnTruck() {
  return *Attach<WaterShipView>(SpawnWorldModel("Truck", "ShipTruck", GetNode()), *this, false);
}

}  // namespace pebblor
