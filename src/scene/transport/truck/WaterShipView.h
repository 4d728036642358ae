#pragma once

#include "scene/transport/truck/TruckView.h"

namespace pebblor {

// A sand ship: the water world's truck. It comes alongside a dredger, up a channel beside that dredger's lane.
class WaterShipView : public TruckView {
 public:
  float RayLength() const override;

 private:
  void BindParts() override;
  bool HeldByTutorial() const override { return false; }
  WayPoints ApproachPoints() const override;
  WayPoints DeparturePoints() const override;
  Vec3 GetExcavatorPos() const override;

  Vec3 LaneStart() const;
};

}  // namespace pebblor
