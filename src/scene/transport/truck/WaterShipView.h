#pragma once

#include <array>

#include "scene/transport/truck/TruckView.h"

namespace pebblor {

// A sand ship: the water world's truck. It comes alongside a dredger, up a channel beside that dredger's lane.
class WaterShipView : public TruckView {
 public:
  float RayLength() const override;
  // Where the channels beside the lane that starts there meet the fairway: the way up to its dredger, and the way back.
  static std::array<Vec3, 2> ChannelMouths(Vec3 laneStart, float fairwayZ);

 private:
  void BindParts() override;
  bool HeldByTutorial() const override { return false; }
  WayPoints ApproachPoints() const override;
  WayPoints DeparturePoints() const override;
  Vec3 GetExcavatorPos() const override;
  float MaxTurnRate() const override;

  Vec3 LaneStart() const;
  float FairwayZ() const;
};

}  // namespace pebblor
