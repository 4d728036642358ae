#pragma once

#include "scene/transport/truck/TruckCtrlView.h"

namespace pebblor {

// A water world's truck area, whose roads are channels for sand ships.
class WaterShipCtrlView : public TruckCtrlView {
 private:
  TruckView& SpawnTruck() override;
  // Its channels and the fairway are wide enough for ships to pass.
  std::vector<Vec3> MeetingPoints() const override { return {}; }
};

}  // namespace pebblor
