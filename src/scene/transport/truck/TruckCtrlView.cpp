#include "scene/transport/truck/TruckCtrlView.h"

#include <algorithm>

#include "model/areas/office/OfficeMgr.h"
#include "model/areas/sand/SandMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "model/worlds/WorldMgr.h"
#include "scene/HelicopterProxy.h"
#include "scene/NodeQuery.h"
#include "scene/PathProxy.h"
#include "scene/WorldModel.h"
#include "scene/transport/sand/SandCtrl.h"
#include "scene/transport/sand/SandCtrlView.h"
#include "scene/transport/sand/SandGroupView.h"
#include "scene/transport/truck/TruckView.h"

namespace pebblor {
namespace {

// What a truck that has caught up with the one before it in the queue counts as its gap.
constexpr float kNoGap = 0.1f;

// Where paths meet, trucks take turns on the ground this near the meeting point. Points nearer each other than that
// make one junction, so that a truck which waits short of one is clear of the other. A truck on its way stops this far
// short of a junction. All three are for a truck, and grow with the size of the vehicles.
constexpr float kJunctionRadius = 0.3f;
constexpr float kJunctionsApart = 1.2f;
constexpr float kJunctionLookAhead = 0.3f;

Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

}  // namespace

bool Junction::Contains(Vec2 point) const {
  return std::ranges::any_of(centers, [this, point](Vec2 center) { return glm::distance(point, center) < radius; });
}

bool Junction::Touches(const TurnedRect& body) const {
  return std::ranges::any_of(centers, [this, &body](Vec2 center) { return body.DistanceFrom(center) < radius; });
}

void TruckCtrlView::Init() {
  m_curOfficeInfo = OfficeMgr::Instance().CurInfo();
  m_junctions.reset();
  if (!IsBound()) BindParts();
  m_helicopter->Refresh();
}

void TruckCtrlView::BindParts() {
  m_transportPath = Attach<PathProxy>(GetNode().Get("TransportSpline"));
  m_exitPath = Attach<PathProxy>(GetNode().Get("ExitSpline"));
  m_helicopter = Attach<HelicopterProxy>(GetNode().Get("Helicopter"));
  BindArea(AreaType::Office);
}

void TruckCtrlView::Recycle() {
  for (TruckView* truck : m_viewList) truck->Recycle();
  m_viewList.clear();
  m_waitList.clear();
  m_waitLoadTruckList.clear();
  m_checkTimer.Reset();
  m_helicopter->Recycle();
}

const PathProxy& TruckCtrlView::GetSpline(TruckPathType type) const {
  return type == TruckPathType::Transport ? *m_transportPath : *m_exitPath;
}

void TruckCtrlView::RefreshTruck() {
  // At a change of world the new world's messages can come before the model is swapped.
  if (m_curOfficeInfo != OfficeMgr::Instance().CurInfo()) return;
  const int count = SandMgr::Instance().CurInfo()->GetLv(SandDataType::TruckCount);
  while (std::ssize(m_viewList) < count) {
    TruckView& truck = SpawnTruck();
    truck.Spawn(static_cast<int>(m_viewList.size()));
    m_viewList.push_back(&truck);
  }
  for (TruckView* truck : m_viewList) truck->RefreshData();
}

TruckView& TruckCtrlView::SpawnTruck() {
  const bool high = TutorialMgr::InBaseTutorial();
  const std::string name = fmt::format("Truck_{}{}", WorldMgr::Instance().GetWorldModelID(), high ? "_high" : "");
  return *Attach<TruckView>(SpawnPooled("Truck", name, GetNode()), *this, high);
}

void TruckCtrlView::RefreshResearchView() {
  for (TruckView* truck : m_viewList) truck->RefreshResearchView();
}

void TruckCtrlView::RecycleTruck(TruckView& truck) {
  std::erase(m_viewList, &truck);
  RefreshTruck();
}

void TruckCtrlView::AddWait(TruckView& truck) {
  if (std::ranges::count(m_waitList, &truck) == 0) m_waitList.push_back(&truck);
  CheckCanUseExcavator();
}

void TruckCtrlView::OnUpdate() {
  if (!m_waitList.empty() && m_checkTimer.Tick()) CheckCanUseExcavator();
}

void TruckCtrlView::CheckCanUseExcavator() {
  while (!m_waitList.empty()) {
    ExcavatorView* excavator = SandCtrl::Instance().CanUseExcavator();
    if (!excavator) return;
    // The one at the head of the row of idle trucks, which is the first to come back unless they came back together.
    const auto head = std::ranges::max_element(m_waitList, {}, &TruckView::CurDis);
    TruckView& truck = **head;
    m_waitList.erase(head);
    truck.SetTargetExcavator(*excavator);
  }
}

int TruckCtrlView::QueueIndex(const TruckView& truck) const {
  const auto place = std::ranges::find(m_waitLoadTruckList, &truck);
  return place == m_waitLoadTruckList.end() ? -1 : static_cast<int>(place - m_waitLoadTruckList.begin());
}

float TruckCtrlView::GetMaxWaitLoadDistance(const TruckView& truck) const {
  const int index = QueueIndex(truck);
  return index > 0 ? m_transportPath->TotalLength() - truck.RayLength() * static_cast<float>(index) : 0;
}

float TruckCtrlView::CheckPathDis(const TruckView& truck) const {
  const TruckView* ahead = InFront(truck);
  if (!ahead) return 0;
  const float gap = ahead->CurDis() - truck.CurDis();
  return gap > 0 ? gap : kNoGap;
}

const TruckView* TruckCtrlView::InFront(const TruckView& truck) const {
  if (const int index = QueueIndex(truck); index >= 0) {
    const TruckView* ahead = index > 0 ? m_waitLoadTruckList[index - 1] : nullptr;
    return ahead && ahead->State() == truck.State() ? ahead : nullptr;
  }
  return TruckAhead(truck);
}

const TruckView* TruckCtrlView::TruckAhead(const TruckView& truck) const {
  // Idle trucks stand in a row at the end of the exit road, so the trucks coming back line up behind them.
  const auto road = [](const TruckView& one) {
    return one.State() == TruckState::Idle ? TruckState::Exit : one.State();
  };
  const TruckView* nearest = nullptr;
  for (const TruckView* other : m_viewList) {
    if (other == &truck || road(*other) != road(truck) || other->CurDis() <= truck.CurDis()) continue;
    if (!nearest || other->CurDis() < nearest->CurDis()) nearest = other;
  }
  return nearest;
}

std::vector<Vec3> TruckCtrlView::RoadTurns() const {
  return {m_exitPath->GetPoint(1).pos + kRoadLeadIn, m_transportPath->GetPoint(0).pos + kRoadLeadIn};
}

std::vector<Vec3> TruckCtrlView::MeetingPoints() const {
  // The turns of the two roads, and the mouth of every lane.
  std::vector<Vec3> points = RoadTurns();
  for (const SandGroupView* group : SandCtrl::Instance().CtrlView()->Groups()) {
    points.push_back(group->ExitPos() + kLaneOffset);
  }
  return points;
}

const std::vector<Junction>& TruckCtrlView::Junctions() const {
  if (m_junctions) return *m_junctions;
  std::vector<Junction>& junctions = m_junctions.emplace();
  const float scale = VehicleScale();
  for (const Vec3 point : MeetingPoints()) {
    const Vec2 center = Ground(point);
    // A point joins every junction that it is near, and they become one.
    Junction joined{{center}, kJunctionRadius * scale, kJunctionLookAhead * scale};
    std::erase_if(junctions, [&joined, center, scale](const Junction& junction) {
      const bool near = std::ranges::any_of(junction.centers, [center, scale](Vec2 other) {
        return glm::distance(other, center) < kJunctionsApart * scale;
      });
      if (near) joined.centers.insert(joined.centers.end(), junction.centers.begin(), junction.centers.end());
      return near;
    });
    junctions.push_back(std::move(joined));
  }
  const Vec2 exitTurn = Ground(RoadTurns().front());
  const auto turn = std::ranges::find_if(junctions, [exitTurn](const Junction& one) { return one.Contains(exitTurn); });
  m_exitTurn = turn == junctions.end() ? nullptr : &*turn;
  return junctions;
}

const Junction* TruckCtrlView::ExitTurn() const {
  Junctions();
  return m_exitTurn;
}

}  // namespace pebblor
