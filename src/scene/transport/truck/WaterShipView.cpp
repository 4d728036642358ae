#include "scene/transport/truck/WaterShipView.h"

#include "framework/Util.h"
#include "scene/ResearchChangeProxy.h"
#include "scene/transport/sand/ShipExcavatorView.h"
#include "scene/transport/truck/WaterShipCtrlView.h"

namespace pebblor {
namespace {

constexpr float kRayLength = 1;
// Two turns a second. A hull swings round no faster, so it does not spin where its way sets off across it, at a dredger
// that lies at the head of its lane, or doubles back sharply, off the end of the row of idle ships.
constexpr float kMaxTurnRate = 720;

// Along x from a dredger's lane: the way up to it, and the way back.
constexpr float kApproachOffset = -2.5f;
constexpr float kDepartureOffset = -2.75f;

constexpr PointData kMinSandData{.pos = {0, -2.545f, -1.253f}, .scale = {1, 1, 0.09f}};
constexpr PointData kMaxSandData{.pos = {0, -2.545f, 0.255f}, .scale = {1, 1, 1.19f}};

}  // namespace

float WaterShipView::RayLength() const { return kRayLength; }

std::array<Vec3, 2> WaterShipView::ChannelMouths(Vec3 laneStart, float fairwayZ) {
  return {Vec3{laneStart.x + kApproachOffset, laneStart.y, fairwayZ},
          Vec3{laneStart.x + kDepartureOffset, laneStart.y, fairwayZ}};
}

void WaterShipView::BindParts() {
  Node& node = GetNode();
  Util::Bind(node, m_truckBox, "Ship03_1/Box1386");
  Util::Bind(node, m_trails, "Trails");
  m_sand = SandLoad(m_truckBox->Get("Plane018"), kMinSandData, kMaxSandData);
  m_mrCar = &node.Get("Ship03_1").AddMissingComponent<ResearchChangeProxy>();
}

TruckView::WayPoints WaterShipView::ApproachPoints() const {
  const float x = LaneStart().x + kApproachOffset;
  const float y = GetNode().Position().y;
  WayPoints points = LeaveExitRoad();
  points.insert(points.end(), {{x, y, FairwayZ()}, {x, y, m_targetExcavator->GetNode().Position().z}});
  return points;
}

TruckView::WayPoints WaterShipView::DeparturePoints() const {
  const Vec3 here = GetNode().Position();
  const Vec3 channel = LaneStart() + kRight * kDepartureOffset;
  const Vec3 road = TransportStart();
  const Vec3 fairway{channel.x, here.y, FairwayZ()};
  const Vec3 toRoad{road.x, here.y, fairway.z};
  // A channel that opens almost in line with the way to the crane leads straight into it, as a stretch of fairway
  // shorter than the turns onto it and off it would swing the ship to and fro.
  if (glm::distance(fairway, toRoad) < 2 * kCornerSize) return {here, channel, road};
  return {here, channel, fairway, toRoad, road};
}

Vec3 WaterShipView::GetExcavatorPos() const {
  return m_targetExcavator->GetNode().Position() + kRight * kApproachOffset;
}

float WaterShipView::MaxTurnRate() const { return kMaxTurnRate; }

Vec3 WaterShipView::LaneStart() const { return static_cast<const ShipExcavatorView&>(*m_targetExcavator).LaneStart(); }

float WaterShipView::FairwayZ() const { return static_cast<const WaterShipCtrlView&>(CtrlView()).FairwayZ(); }

}  // namespace pebblor
