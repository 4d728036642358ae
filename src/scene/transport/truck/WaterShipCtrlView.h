#pragma once

#include "scene/transport/truck/TruckCtrlView.h"

namespace pebblor {

// A water world's truck area, whose roads are channels for sand ships.
class WaterShipCtrlView : public TruckCtrlView {
 private:
  TruckView& SpawnTruck() override;
};

}  // namespace pebblor
