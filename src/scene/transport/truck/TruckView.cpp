#include "scene/transport/truck/TruckView.h"

#include <algorithm>
#include <cmath>

#include "framework/MyBezier.h"
#include "framework/ObjectPool.h"
#include "framework/ToolMgr.h"
#include "framework/Util.h"
#include "framework/components/RotateProxy.h"
#include "model/areas/office/OfficeMgr.h"
#include "model/boosts/ADUpMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "scene/NodeQuery.h"
#include "scene/PathProxy.h"
#include "scene/ResearchChangeProxy.h"
#include "scene/WorldModel.h"
#include "scene/production/MachineCtrl.h"
#include "scene/transport/sand/ExcavatorView.h"
#include "scene/transport/sand/SandGroupView.h"
#include "scene/transport/sand/SandPileView.h"
#include "scene/transport/truck/TruckCtrlView.h"

namespace pebblor {
namespace {

constexpr float kRayLength = 0.5f;
constexpr float kSpawnSpacing = 0.1f;
// A truck stops once the gap is down to its ray length, so one that starts just beyond it still moves up a little.
constexpr float kParkedGap = 0.01f;
// How much further apart than its ray length a body keeps from the one ahead, as two bodies on a bend are turned to
// each other.
constexpr float kBendMargin = 1.1f;
constexpr float kBendStep = 0.02f;
// Nearer than this to the end of the exit road, an idle truck sets off from the end itself.
constexpr float kAtRoadEnd = 0.01f;
// In the pit a truck keeps this much ground clear ahead of its body, a little narrower than the body, so that two
// trucks that pass each other in a lane do not stop for each other.
constexpr float kClearAhead = 0.12f;
constexpr float kPassingRoom = 0.01f;
// Seconds. Giving way to a truck on the move is short, so two that stand in each other's way drive on.
constexpr float kLongestGiveWay = 2;

// The ground about a truck that backs up to its excavator, which trucks on the move keep clear of.
constexpr float kBackUpRoom = 0.5f;

// Backing up: it pulls away from the excavator at half speed, then reverses up to it.
constexpr Vec3 kPullAway{-0.15f, 0, 0.1f};
constexpr float kPullAwaySlowness = 2;
constexpr Vec3 kLoadingOffset{-0.75f, 0, 0};
constexpr float kTurnTime = 0.5f;
constexpr float kFullTurn = 360;

Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

// The research rows that change its look.
constexpr int kTrailResearch = 2000;
constexpr int kBodyResearch = 2011;
constexpr int kWheelResearch = 2013;

}  // namespace

void TruckView::Init(TruckCtrlView& ctrlView, bool isHightModel) {
  m_ctrlView = &ctrlView;
  m_isHightModel = isHightModel;
  if (!m_truckBox) BindParts();
  if (m_body.half == Vec2(0)) m_body = MeasureBody(GetNode());
  ShowBox(true);
  ClearSand();
  SetWheel(false);
  m_trails->SetActive(false);
  RefreshResearchView();
}

void TruckView::BindParts() {
  Node& node = GetNode();
  Util::Bind(node, m_truckBox, "Model/car03_Sand");
  Util::Bind(node, m_trails, "Trails");
  Util::Bind(node, m_trail2, "Trails02");
  Util::Bind(node, m_psSpawn, "Green01");
  m_sand = SandLoad::InCargoBox(*m_truckBox);
  m_mrCar = &node.Get("Model").AddMissingComponent<ResearchChangeProxy>();
  for (const char* path : {"Model/Wheel_12A_F.L", "Model/Wheel_12A_R.R"}) {
    m_wheelList.push_back(&node.Get<RotateProxy>(path));
    if (auto* look = node.Find<ResearchChangeProxy>(path)) m_mrWheelList.push_back(look);
  }
}

TruckView::Shape TruckView::MeasureBody(Node& vehicle) {
  const Bounds local = MeshBounds(vehicle);
  if (local.min.x > local.max.x) return {};
  return {local.Center(), Vec2(local.Size().x, local.Size().z) / 2.f};
}

void TruckView::Spawn(int offset) {
  const PathProxy& road = m_ctrlView->GetSpline(TruckPathType::Exit);
  Enter(TruckState::Exit);
  const float length = road.TotalLength();
  const float place = std::max(length * kSpawnSpacing, RayLength() + kParkedGap);
  const auto body = [&road, side = m_mrCar->GetNode().LocalPosition()](float distance) {
    float progress = 0;
    const PointData point = road.GetPoint(distance, progress);
    return point.pos + FromEuler(point.euler) * side;
  };
  // Each place is a step back from the one before, and longer on a bend, until the bodies are clear of each other.
  m_curDis = length;
  for (int step = 0; step < offset && m_curDis > 0; ++step) {
    const float before = m_curDis;
    m_curDis = std::max(m_curDis - place, 0.f);
    while (m_curDis > 0 && glm::distance(body(m_curDis), body(before)) <= RayLength() * kBendMargin) {
      m_curDis = std::max(m_curDis - kBendStep, 0.f);
    }
  }
  float progress = 0;
  SetPose(GetNode(), road.GetPoint(m_curDis, progress));
}

void TruckView::Recycle() {
  Enter(TruckState::Idle);
  m_targetExcavator = nullptr;
  m_backingUp = false;
  m_curLoadingTime = 0;
  m_tapBoost.Stop();
  m_tweenerMove.Kill();
  m_tweenerRot.Kill();
  ObjectPool::Instance().Recycle(GetNode());
}

void TruckView::RefreshData() {
  bool speedUp = false;
  const float boost = ADUpMgr::Instance().CountSpeedMul(ADUpType::TruckUp, m_tapBoost.IsRunning(),
                                                        OfficeMgr::Instance().TruckSpeedUp(), speedUp);
  m_speed = boost * (m_ctrlView->CurOfficeInfo().GetValue(OfficeDataType::TruckSpeed) + 1);
  m_trails->SetActive(speedUp);
}

void TruckView::RefreshResearchView() {
  if (m_trail2) m_trail2->SetActive(IsResearched(kTrailResearch));
  m_mrCar->Refresh(IsResearched(kBodyResearch));
  for (ResearchChangeProxy* wheel : m_mrWheelList) wheel->Refresh(IsResearched(kWheelResearch));
}

void TruckView::PlaySpawnFx() {
  if (m_psSpawn) m_psSpawn->Play();
}

void TruckView::ShowBox(bool show) { m_truckBox->SetActive(show); }

void TruckView::ClearSand() {
  m_curSandCount = 0;
  m_sand.Show(0);
}

// The trip.

void TruckView::SetTargetExcavator(ExcavatorView& excavator) {
  m_targetExcavator = &excavator;
  excavator.ChangeUnloadState(ExcavatorUnLoadState::WaitTruck);
  m_maxSandCount = excavator.MaxSandCount();
  m_maxLoadingTime = excavator.MaxUnloadTime();
  NextState();
}

void TruckView::NextState() {
  switch (m_state) {
    case TruckState::Idle: {
      const Vec3 end = m_ctrlView->GetSpline(TruckPathType::Exit).GetPoint(1).pos;
      m_setOffShortOfEnd = glm::distance(GetNode().Position(), end) > kAtRoadEnd;
      m_roadTurnAt = glm::distance(GetNode().Position(), end + TruckCtrlView::kRoadLeadIn);
      Enter(TruckState::FindExcavator);
      SetBezier(ApproachPoints());
      break;
    }
    case TruckState::FindExcavator:
      Enter(TruckState::ToExcavator);
      m_targetExcavator->ChangeUnloadState(ExcavatorUnLoadState::WaitUnload);
      // It backs up once the lane about it is clear.
      m_backingUp = false;
      m_givingWay = 0;
      break;
    case TruckState::ToExcavator:
      Enter(TruckState::Loading);
      m_curSandCount = m_targetExcavator->Unload();
      break;
    case TruckState::Loading:
      Enter(TruckState::ToTransport);
      SetBezier(DeparturePoints());
      m_targetExcavator->ChangeUnloadState(ExcavatorUnLoadState::None);
      m_targetExcavator = nullptr;
      break;
    case TruckState::ToTransport:
      Enter(TruckState::Transport);
      m_ctrlView->AddWaitLoadTruck(*this);
      break;
    case TruckState::Transport:
      Enter(TruckState::Unloading);
      MachineCtrl::Instance().UnloadTruck(*this);
      break;
    case TruckState::Unloading:
      Enter(TruckState::Exit);
      m_ctrlView->ReduceWaitLoadTruck(*this);
      break;
    case TruckState::Exit:
      ReturnToIdle();
      break;
  }
}

void TruckView::Enter(TruckState state) {
  m_state = state;
  m_curDis = 0;
  SetWheel(state != TruckState::Idle && state != TruckState::Loading && state != TruckState::Unloading);
}

void TruckView::ReturnToIdle() {
  if (m_isHightModel && !TutorialMgr::InBaseTutorial()) {
    Recycle();
    m_ctrlView->RecycleTruck(*this);
  } else {
    // It keeps its place on the exit road.
    const float parkedAt = m_curDis;
    Enter(TruckState::Idle);
    m_curDis = parkedAt;
    m_ctrlView->AddWait(*this);
  }
}

bool TruckView::HeldByTutorial() const {
  return TutorialMgr::CurState() == BaseTutorialState::WorkerGather || TutorialMgr::CantMove(true);
}

void TruckView::OnUpdate() {
  if (HeldByTutorial()) {
    SetWheel(false);
    return;
  }
  m_tapBoost.Update();
  switch (m_state) {
    case TruckState::FindExcavator:
    case TruckState::ToTransport:
      FollowBezier();
      break;
    case TruckState::Loading:
      UpdateLoading();
      break;
    case TruckState::Transport:
    case TruckState::Exit:
      MoveInPath();
      break;
    case TruckState::Idle:
      MoveUp();
      break;
    case TruckState::ToExcavator:
      if (m_backingUp) break;
      m_givingWay += Time::Delta();
      if (RoomToBackUp(m_givingWay < kLongestGiveWay)) {
        m_backingUp = true;
        ToExcavator();
      }
      break;
    case TruckState::Unloading:
      break;
  }
}

// In the pit.

TruckView::WayPoints TruckView::LeaveExitRoad() const {
  const PathProxy& road = m_ctrlView->GetSpline(TruckPathType::Exit);
  const Vec3 end = road.GetPoint(1).pos;
  // The end of the road is straight, so a truck further back drives straight on from where it stands.
  if (m_curDis < road.TotalLength() - kAtRoadEnd) return {GetNode().Position(), end + TruckCtrlView::kRoadLeadIn};
  return {end, end + TruckCtrlView::kRoadLeadIn};
}

Vec3 TruckView::TransportStart() const { return m_ctrlView->GetSpline(TruckPathType::Transport).GetPoint(0).pos; }

TruckView::WayPoints TruckView::ApproachPoints() const {
  const SandPileView& pile = *m_targetExcavator->GetCurPile();
  WayPoints points = LeaveExitRoad();
  points.insert(points.end(), {pile.Group().ExitPos() + TruckCtrlView::kLaneOffset,
                               pile.ExcavatorPos() + TruckCtrlView::kLaneOffset});
  return points;
}

TruckView::WayPoints TruckView::DeparturePoints() const {
  const SandPileView& pile = *m_targetExcavator->GetCurPile();
  const Vec3 road = TransportStart();
  return {GetNode().Position(), pile.ExcavatorPos() + TruckCtrlView::kLaneOffset,
          pile.Group().ExitPos() + TruckCtrlView::kLaneOffset, road + TruckCtrlView::kRoadLeadIn, road};
}

Vec3 TruckView::GetExcavatorPos() const { return m_targetExcavator->GetNode().Position() + kLoadingOffset; }

void TruckView::SetBezier(const WayPoints& points) {
  m_bezierPath = MyBezier::GetCurvePath(points, kCornerSize);
  m_bezierLength = MyBezier::PathLength(m_bezierPath);
  m_setOffOrder = m_ctrlView->NextSetOffOrder();
}

void TruckView::FollowBezier() {
  m_moving = false;
  if (WaitsInRow()) {
    SetWheel(false);
    return;
  }
  m_waitsAtJunction = Drives() && WaitsAtJunction();
  if (!Drives()) {
    m_waitsForWork = false;
  } else if (m_waitsAtJunction || GivesWay()) {
    SetWheel(false);
    return;
  }
  m_curDis = std::min(m_curDis + Time::Delta() * m_speed, m_bezierLength);
  PointData pose = MyBezier::InterpCurvePath(m_bezierPath, m_curDis);
  // Where its way turns faster than it can, it comes round as fast as it can, from where it faces.
  const float yaw = ToolMgr::SignedAngleBetween(kForward, GetNode().Forward(), kUp);
  const float turn = std::remainder(pose.euler.y - yaw, kFullTurn);
  const float step = MaxTurnRate() * Time::Delta();
  if (std::abs(turn) > step) pose.euler.y = yaw + std::copysign(step, turn);
  SetPose(GetNode(), pose);
  const bool arrived = m_curDis >= m_bezierLength;
  m_moving = !arrived;
  SetWheel(!arrived);
  if (arrived && (m_state == TruckState::ToTransport || m_targetExcavator->CanUnload())) NextState();
}

bool TruckView::Drives() const {
  return (m_state == TruckState::FindExcavator || m_state == TruckState::ToTransport) && m_curDis < m_bezierLength;
}

// A loaded truck goes first, as it clears the way; otherwise the one that set off first. One that moves up in the row
// of idle trucks goes last.
bool TruckView::Outranks(const TruckView& other) const {
  const bool loaded = m_state == TruckState::ToTransport;
  if (loaded != (other.m_state == TruckState::ToTransport)) return loaded;
  if (m_state == TruckState::Idle) return false;
  return m_setOffOrder < other.m_setOffOrder;
}

bool TruckView::RunsInto(const TruckView& other) const {
  const TurnedRect body = Body();
  const TurnedRect ahead{body.center + body.along * (body.half.y + kClearAhead / 2),
                         body.along,
                         {body.half.x - kPassingRoom, kClearAhead / 2}};
  return ahead.Overlaps(other.Body());
}

TurnedRect TruckView::Body() const {
  const Node& node = GetNode();
  const Vec3 middle = node.ToWorld(m_body.center);
  const Vec2 along = Ground(node.ToWorld(m_body.center + kForward) - middle);
  const Vec2 across = Ground(node.ToWorld(m_body.center + Vec3(1, 0, 0)) - middle);
  const float length = glm::length(along);
  return {Ground(middle),
          length > 0 ? along / length : Vec2(0, 1),
          {m_body.half.x * glm::length(across), m_body.half.y * length}};
}

// Of two that drive into each other the one that ranks lower gives way. One that stands at an excavator, or queues for
// the crane, is waited for until it moves on, and so is one that waits for such a truck; another only for a short
// while, so that none is held for good.
bool TruckView::GivesWay() {
  bool heldByWork = false;
  bool heldOnTheWay = false;
  for (const TruckView* other : m_ctrlView->Trucks()) {
    if (other == this || !RunsInto(*other)) continue;
    if (other->Drives() && other->RunsInto(*this) && Outranks(*other)) continue;
    const TruckState state = other->m_state;
    // One that waits short of a junction is waited for too, unless this one is in a junction and so has to drive
    // out of it.
    const bool atWork = state == TruckState::ToExcavator || state == TruckState::Loading ||
                        state == TruckState::Transport || (state == TruckState::FindExcavator && !other->Drives()) ||
                        other->m_waitsForWork || (other->m_waitsAtJunction && !InJunction());
    (atWork ? heldByWork : heldOnTheWay) = true;
  }
  m_waitsForWork = heldByWork && !heldOnTheWay;
  m_givingWay = heldOnTheWay ? m_givingWay + Time::Delta() : 0;
  return heldByWork || (heldOnTheWay && m_givingWay < kLongestGiveWay);
}

bool TruckView::Covers(const Junction& junction) const {
  // Those on their way back stand clear of the pit's paths.
  if (m_state == TruckState::Idle || m_state == TruckState::Exit || m_state == TruckState::Unloading) return false;
  return (HoldsRoadTurn() && &junction == m_ctrlView->ExitTurn()) || junction.Touches(Body());
}

bool TruckView::BehindIn(const TruckView& other, const Junction& junction) const {
  if (&other == this || !other.Covers(junction)) return false;
  return !other.HoldsRoadTurn() || other.m_curDis > 0 || other.m_setOffOrder < m_setOffOrder;
}

bool TruckView::InJunction() const {
  return std::ranges::any_of(m_ctrlView->Junctions(), [this](const Junction& junction) { return Covers(junction); });
}

bool TruckView::NearsJunction(const Junction& junction) const {
  if (!Drives() || Covers(junction)) return false;
  const TurnedRect body = Body();
  const float front = glm::dot(body.center - Ground(GetNode().Position()), body.along) + body.half.y;
  const float ahead = std::min(m_curDis + front + junction.lookAhead, m_bezierLength);
  return junction.Contains(Ground(MyBezier::InterpCurvePath(m_bezierPath, ahead).pos));
}

// One in a junction always drives out of it. Of two that are about to enter the same, the one that ranks higher goes
// first.
bool TruckView::WaitsAtJunction() {
  for (const Junction& junction : m_ctrlView->Junctions()) {
    // One that is sent off from within a junction waits until no other is in it.
    if (m_curDis == 0 && Covers(junction)) {
      const auto inIt = [this, &junction](const TruckView* other) { return BehindIn(*other, junction); };
      if (std::ranges::any_of(m_ctrlView->Trucks(), inIt)) return true;
      continue;
    }
    if (!NearsJunction(junction)) continue;
    for (const TruckView* other : m_ctrlView->Trucks()) {
      if (other == this) continue;
      if (other->Covers(junction) || (other->NearsJunction(junction) && other->Outranks(*this))) return true;
    }
  }
  return false;
}

// It waits for those that drive by, and for a short while for those that stand near it, as one that stands may wait
// for it. One that stands for it to get out of the way does not count.
bool TruckView::RoomToBackUp(bool forStanding) const {
  TurnedRect room = Body();
  room.half += kBackUpRoom;
  return std::ranges::none_of(m_ctrlView->Trucks(), [this, &room, forStanding](const TruckView* other) {
    return other != this && other->Drives() && (other->m_moving || (forStanding && !other->RunsInto(*this))) &&
           room.Overlaps(other->Body());
  });
}

bool TruckView::NearTruckParkingAtExcavator() const {
  TurnedRect room = Body();
  room.half += kBackUpRoom;
  return std::ranges::any_of(m_ctrlView->Trucks(), [this, &room](const TruckView* other) {
    return other != this && other->m_state == TruckState::ToExcavator && room.Overlaps(other->Body());
  });
}

bool TruckView::NearLeavingTruck() const {
  return std::ranges::any_of(m_ctrlView->Trucks(), [this](const TruckView* other) {
    return (other->m_state == TruckState::FindExcavator || other->m_state == TruckState::ToTransport) &&
           glm::distance(BodyPosition(), other->BodyPosition()) <= RayLength() * kBendMargin;
  });
}

bool TruckView::HoldsRoadTurn() const {
  return m_state == TruckState::FindExcavator && m_setOffShortOfEnd && m_curDis < m_roadTurnAt;
}

bool TruckView::WaitsInRow() const {
  const Junction* turn = m_ctrlView->ExitTurn();
  if (m_curDis > 0 || !HoldsRoadTurn() || !turn) return false;
  return std::ranges::any_of(m_ctrlView->Trucks(),
                             [this, turn](const TruckView* other) { return BehindIn(*other, *turn); });
}

void TruckView::ToExcavator() {
  const Vec3 start = GetNode().Position();
  TurnTo(kPullAway);
  m_tweenerMove = Tween::Move(GetNode(), start + kPullAway, glm::length(kPullAway) / m_speed * kPullAwaySlowness)
                      .OnComplete([this, start] { BackUp(start); });
}

void TruckView::BackUp(Vec3 via) {
  const Vec3 target = GetExcavatorPos();
  // A ship that is alongside its dredger already turns towards the harbour, as it would have by backing up.
  const Vec3 away = Normalized(via - target);
  TurnTo(away == Vec3(0) ? -kForward : away);
  const float length = glm::distance(GetNode().Position(), via) + glm::distance(via, target);
  m_tweenerMove = Tween::Path(GetNode(), {via, target}, length / m_speed).OnComplete([this] { NextState(); });
}

void TruckView::TurnTo(Vec3 direction) {
  const float yaw = ToolMgr::SignedAngleBetween(kForward, {direction.x, 0, direction.z}, kUp);
  m_tweenerRot.Kill();
  m_tweenerRot = Tween::Rotate(GetNode(), {0, yaw, 0}, kTurnTime / m_speed);
}

void TruckView::UpdateLoading() {
  m_curLoadingTime += Time::Delta() * ADUpMgr::Instance().TotalSpeedUpMul();
  const float progress = Progress(m_curLoadingTime, m_maxLoadingTime);
  m_targetExcavator->SetUnloadProgress(progress);
  m_sand.Show(GetProgress() * progress);
  // Loaded, it waits for one that backs up beside it or is about to, as that one pulls away towards it, and for one
  // that drives by.
  if (progress < 1 || NearTruckParkingAtExcavator() ||
      !RoomToBackUp((m_curLoadingTime - m_maxLoadingTime) < kLongestGiveWay)) {
    return;
  }
  m_curLoadingTime = 0;
  NextState();
  TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::LoadingTruck);
}

// On the roads.

float TruckView::RayLength() const { return kRayLength; }

void TruckView::MoveInPath() {
  const bool blocked = IsBlocked();
  SetWheel(!blocked);
  if (blocked) {
    // Back from the crane, it parks behind the idle trucks instead of driving into them.
    if (m_state == TruckState::Exit && BehindParkedTruck()) ReturnToIdle();
    return;
  }
  const PathProxy& road =
      m_ctrlView->GetSpline(m_state == TruckState::Exit ? TruckPathType::Exit : TruckPathType::Transport);
  m_curDis = std::min(m_curDis + Time::Delta() * m_speed, road.TotalLength());
  float progress = 0;
  SetPose(GetNode(), road.GetPoint(m_curDis, progress));
  if (progress >= 1) NextState();
}

void TruckView::MoveUp() {
  const PathProxy& road = m_ctrlView->GetSpline(TruckPathType::Exit);
  const bool moving = m_curDis < road.TotalLength() && !IsBlocked();
  SetWheel(moving);
  if (!moving) return;
  m_curDis = std::min(m_curDis + Time::Delta() * m_speed, road.TotalLength());
  float progress = 0;
  SetPose(GetNode(), road.GetPoint(m_curDis, progress));
}

bool TruckView::BehindParkedTruck() const {
  const TruckView* ahead = m_ctrlView->TruckAhead(*this);
  return ahead && ahead->State() == TruckState::Idle;
}

bool TruckView::IsBlocked() const {
  if (m_state == TruckState::Transport) {
    const float slot = m_ctrlView->GetMaxWaitLoadDistance(*this);
    if (slot <= 0) return false;
    if (m_curDis >= slot) return true;
  }
  // The one that has just left the row turns off the end of the road, which those behind it keep clear of.
  if ((m_state == TruckState::Exit || m_state == TruckState::Idle) && NearLeavingTruck()) return true;
  const float gap = m_ctrlView->CheckPathDis(*this);
  if (gap != 0 && gap <= RayLength()) return true;
  // On a bend the bodies come closer than the way between them, most of all on its inner side.
  const TruckView* ahead = m_ctrlView->InFront(*this);
  return ahead && glm::distance(BodyPosition(), ahead->BodyPosition()) <= RayLength() * kBendMargin;
}

Vec3 TruckView::BodyPosition() const { return m_mrCar->GetNode().Position(); }

void TruckView::SetWheel(bool run) {
  for (RotateProxy* wheel : m_wheelList) wheel->SetEnabled(run);
}

}  // namespace pebblor
