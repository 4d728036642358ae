#include "scene/transport/truck/WaterShipCtrlView.h"

#include "scene/WorldModel.h"
#include "scene/transport/truck/WaterShipView.h"

namespace pebblor {

TruckView& WaterShipCtrlView::SpawnTruck() {
  auto& ship = SpawnWorldModel("Truck", "ShipTruck", GetNode()).AddMissingComponent<WaterShipView>();
  ship.Init(*this, false);
  return ship;
}

}  // namespace pebblor
