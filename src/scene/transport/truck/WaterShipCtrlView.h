#pragma once

#include "scene/transport/truck/TruckCtrlView.h"

namespace pebblor {

// A water world's truck area, whose roads are channels for sand ships.
class WaterShipCtrlView : public TruckCtrlView {
 public:
  // The z of the fairway that passes the heads of all lanes, as the harbour's template lays it out beside the row of
  // idle ships.
  float FairwayZ() const;

 private:
  TruckView& SpawnTruck() override;
  // The turns of the two channels to the crane and back, and the mouths of the channels beside the dredgers' lanes.
  std::vector<Vec3> MeetingPoints() const override;
  // A ship's reach from its middle against a truck's, as their meshes measure: about two.
  float VehicleScale() const override;
};

}  // namespace pebblor
