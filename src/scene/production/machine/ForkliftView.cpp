/*
 * Drives a forklift round its loop, with OnUpdate stepping the state: reserve a station, drive
 * there, load, find a place for the bricks, unload, and go on to the next station or home. Drives
 * end on Arrived, waits and work on one shared timer. Marking a station, site point or carriage as
 * in use holds it for this forklift until Load or ReleaseTarget gives it back. AcceptOrder and
 * OrderCancel break into the loop from outside and choose the destination again.
 */
#include "scene/production/machine/ForkliftView.h"

#include "framework/ObjectPool.h"
#include "framework/ToolMgr.h"
#include "framework/Util.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/areas/office/OfficeMgr.h"
#include "model/boosts/ADUpMgr.h"
#include "model/boosts/DoubleRVMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/orders/OrderMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Time.h"
#include "platform/motion/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "scene/GainLabel.h"
#include "scene/NodeQuery.h"
#include "scene/ResearchChangeProxy.h"
#include "scene/WorldModel.h"
#include "scene/production/BuildingCtrl.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/machine/BrickPileProxy.h"
#include "scene/production/machine/StationView.h"
#include "scene/production/town/BuildingPoint.h"
#include "scene/transport/train/TrainCarriageView.h"
#include "scene/transport/train/TrainCtrl.h"
#include "scene/transport/train/TrainView.h"

namespace pebblor {
namespace {

// Seconds.
constexpr float kIdleTime = 1;
constexpr float kBaseLoadingTime = 3;
constexpr float kArrivalTurnTime = 0.25f;
constexpr float kBackOutTime = 0.5f;
// Of the loading time.
constexpr float kUnloadingShare = 0.5f;

// Where it stops, from what it drives to.
constexpr Vec3 kStationStandOff{0, 0, -0.5f};
constexpr Vec3 kDeliveryStandOff{0, 0, 0.5f};
// Stops it on the +x side of its parking point, so that turning to face the point on arrival
// leaves it facing -x, as kParkedEuler does.
constexpr Vec3 kParkingStandOff{0.1f, 0, 0};
constexpr Vec3 kParkedEuler{0, -90, 0};
constexpr float kUnitLength = 0.25f;
// How much further than its next step it looks for the level crossing.
constexpr float kCrossingLookAhead = 0.1f;

// The research rows that show on a forklift.
constexpr int kTrailResearch = 1003;
constexpr int kDriverResearch = 1006;
constexpr int kFirstBodyResearch = 1011;
constexpr int kSecondBodyResearch = 1012;

float Sign(float value) { return value < 0 ? -1 : 1; }

}  // namespace

void ForkliftView::Init() {
  // m_agent doubles as the mark that the parts are bound, so a repeated Init skips the lookups.
  if (!m_agent) Bind();
  m_carSlider->SetActive(false);
  m_trails->SetActive(false);
  m_gainLabel = Attach<GainLabel>(GetNode().Get("coinCount"));
  RefreshResearchView();
}

void ForkliftView::Bind() {
  const Node& root = GetNode();
  m_agent = root.GetComponent<NavAgent>();
  Util::Bind(root, m_anim, "Car");
  Util::Bind(root, m_brickParent, "Car/Dummy001/Dummy002/BrickParent");
  Util::Bind(root, m_carSlider, "car_slider");
  Util::Bind(root, m_imgFill, "car_slider/Canvas/imgFill");
  Util::Bind(root, m_psCash, "Effect_Cash");
  Util::Bind(root, m_psSpawn, "Green01");
  Util::Bind(root, m_trails, "Trails");
  Util::Bind(root, m_trail2, "Trails02");
  m_mrDriver = &root.Get("Car/Boy.001").AddMissingComponent<ResearchChangeProxy>();
  m_mrCar = &root.Get("Car/Dummy001/Car").AddMissingComponent<ResearchChangeProxy>();
}

void ForkliftView::SetSpawn(Vec3 pos) {
  m_spawnPos = pos;
  m_agent->Warp(pos);
  GetNode().SetEuler(kParkedEuler);
}

void ForkliftView::Recycle() {
  m_state = ForkliftState::Idle;
  m_curTime = 0;
  m_curCount = 0;
  m_tapBoost.Stop();
  m_targetStation = nullptr;
  m_carriageView = nullptr;
  m_buildingPoint = nullptr;
  TrainCtrl::Instance().LeaveCrossing(GetNode());
  m_agent->SetHeld(false);
  ShowBox(false);
  // Ends the backing-out move too, whose completion would otherwise call ToStation with
  // m_targetStation already null.
  Tween::KillAll(GetNode());
  m_anim->Reset();
  ObjectPool::Instance().Recycle(GetNode(), false);
}

// The tap boost calls this as well. With an office value of 0.2 and a multiplier of 2 the speed is
// 2 * 1.2 = 2.4. Research worth 0.5 cuts loading from 3 seconds to 2.5, and so unloading to 1.25.
void ForkliftView::RefreshData() {
  const MachineMgr& machines = MachineMgr::Instance();
  bool boosted = false;
  const float mul = ADUpMgr::Instance().CountSpeedMul(ADUpType::ForkliftUp, m_tapBoost.IsRunning(),
                                                      machines.ForkliftSpeedUp(), boosted);
  m_agent->SetSpeed(mul * (OfficeMgr::Instance().CurInfo()->GetValue(OfficeDataType::ForkliftSpeed) + 1));
  m_trails->SetActive(boosted && !m_isModel);
  m_capacity = ToInt(machines.CurInfo()->GetValue(MachineDataType::ForkliftCapacity));
  m_loadingTime = kBaseLoadingTime - machines.GetResearchProfit(ResearchSkillType::ForkliftLoadTime);
}

void ForkliftView::RefreshResearchView() {
  m_trail2->SetActive(IsResearched(kTrailResearch));
  m_mrDriver->Refresh(IsResearched(kDriverResearch));
  m_mrCar->Refresh(IsResearched(kSecondBodyResearch) ? 2 : IsResearched(kFirstBodyResearch) ? 1 : 0);
}

void ForkliftView::OnPress() {
  if (!m_isModel) m_tapBoost.Press();
}

void ForkliftView::PlaySpawnFx() { m_psSpawn->Play(); }

void ForkliftView::OnUpdate() {
  if (m_isModel) return;
  m_tapBoost.Update();
  // Looks past this frame's stride, so that it can be held before it enters the crossing and not
  // on it.
  const float lookAhead = m_agent->Stride(Time::Delta()) + kCrossingLookAhead;
  m_agent->SetHeld(!TrainCtrl::Instance().MayCross(GetNode(), m_agent->PointAhead(lookAhead)));

  switch (m_state) {
    case ForkliftState::Idle:
      if (Elapsed(kIdleTime) && ReserveStation()) LeaveParking();
      break;
    case ForkliftState::Rot:
      // The backing-out move ends this state itself, by calling ToStation.
      break;
    case ForkliftState::ToStation:
      if (Arrived()) m_state = ForkliftState::Loading;
      break;
    case ForkliftState::Loading:
      if (Worked(m_loadingTime)) Load();
      break;
    case ForkliftState::ToTrain:
      if (Arrived()) StartUnload();
      break;
    case ForkliftState::WaitTrain:
      if (Elapsed(kIdleTime)) FindTarget();
      break;
    case ForkliftState::Unloading:
      if (Worked(m_loadingTime * kUnloadingShare)) Unload();
      break;
    case ForkliftState::ToSpawn:
      if (Arrived()) m_state = ForkliftState::Idle;
      break;
  }
}

// The timed states share m_curTime, so whatever leaves one early has to zero it, as AcceptOrder
// does. Time beyond `seconds` is dropped.
bool ForkliftView::Elapsed(float seconds) {
  m_curTime += Time::Delta();
  if (m_curTime < seconds) return false;
  m_curTime = 0;
  return true;
}

bool ForkliftView::Worked(float seconds) {
  const bool done = Elapsed(seconds);
  m_carSlider->SetActive(!done);
  m_imgFill->SetFillAmount(Progress(m_curTime, seconds));
  return done;
}

void ForkliftView::DriveTo(Vec3 target, Vec3 standOff, ForkliftState state) {
  m_tweenerRot.Kill();
  // Takes the forklift's own height, so that the turn in Arrived is a level one. The stand-off is
  // left out, because it is to face the target and not the stopping place.
  m_targetPos = {target.x, GetNode().Position().y, target.z};
  m_agent->SetDestination(m_targetPos + standOff);
  m_state = state;
}

// Starts a new turn on each call that finds it there, so the caller has to leave the state at
// once.
bool ForkliftView::Arrived() {
  if (!m_agent->Arrived()) return false;
  const float yaw = ToolMgr::SignedAngleBetween(kForward, m_targetPos - GetNode().Position(), kUp);
  m_tweenerRot = Tween::Rotate(GetNode(), {0, yaw, 0}, kArrivalTurnTime);
  return true;
}

bool ForkliftView::ReserveStation() {
  // Overwrites the last station even when none is found, so the old load's brick type must have
  // been used by then.
  m_targetStation = MachineCtrl::Instance().FindForkliftTarget();
  if (m_targetStation) m_targetStation->SetInUse(true);
  return m_targetStation;
}

// With its station behind it, it backs round first.
void ForkliftView::LeaveParking() {
  Node& node = GetNode();
  const Vec3 way = m_targetStation->PilePosition() - node.Position();
  // Parked facing -x, it drives straight off to a station at a lower x. If the way is (2, 0, 3),
  // it turns to yaw 0 while moving by (0.25, 0, -0.25), so its nose swings to +z as it backs off
  // along -z.
  if (Sign(node.Forward().x) == Sign(way.x)) return ToStation();

  m_state = ForkliftState::Rot;
  m_tweenerRot = Tween::Rotate(node, {0, way.z < 0 ? 180 : 0, 0}, kBackOutTime).SetEase(Ease::Linear);
  Tween::Move(node, node.Position() + Vec3(Sign(way.x), 0, -Sign(way.z)) * kUnitLength, kBackOutTime)
      .SetEase(Ease::Linear)
      .OnComplete([this] { ToStation(); });
}

void ForkliftView::ToStation() { DriveTo(m_targetStation->PilePosition(), kStationStandOff, ForkliftState::ToStation); }

void ForkliftView::ToSpawn(ForkliftState state) { DriveTo(m_spawnPos, kParkingStandOff, state); }

// The station is free for others from here, but the pointer stays for the brick type. m_curCount
// has to be set before ShowBox, which shows that many bricks.
void ForkliftView::Load() {
  m_targetStation->SetInUse(false);
  m_anim->SetBool("Up", true);
  m_curCount = m_targetStation->ReduceItem(m_capacity);
  ShowBox(true);
  FindTarget();
}

// Called with a load on the forks. While an order is being done, carriages are not tried. With no
// free place it keeps the bricks and heads home, to ask again from WaitTrain once a second.
void ForkliftView::FindTarget() {
  const bool inOrder = OrderMgr::Instance().CurOrder()->State() == OrderState::Doing;
  if (const std::optional<Vec3> target = inOrder ? ReserveSitePoint() : ReserveCarriage()) {
    DriveTo(*target, kDeliveryStandOff, ForkliftState::ToTrain);
  } else {
    ToSpawn(ForkliftState::WaitTrain);
  }
}

std::optional<Vec3> ForkliftView::ReserveSitePoint() {
  m_buildingPoint = BuildingCtrl::Instance().GetCanUsePoint(GetNode().Position());
  if (!m_buildingPoint) return {};
  m_buildingPoint->SetInUse(true);
  return m_buildingPoint->GetPos();
}

std::optional<Vec3> ForkliftView::ReserveCarriage() {
  TrainView* train = TrainCtrl::Instance().GetCanUseTrainView(GetNode().Position());
  m_carriageView = train ? train->GetCanUseCarriage() : nullptr;
  if (!m_carriageView) return {};
  m_carriageView->Use(true);
  return m_carriageView->Position();
}

// A count of 0 gives the carriage back unfilled. The site point takes no count, since the pile
// adds the bricks to the house as it throws them.
void ForkliftView::ReleaseTarget(int brickCount) {
  if (m_buildingPoint) std::exchange(m_buildingPoint, nullptr)->SetInUse(false);
  if (m_carriageView) std::exchange(m_carriageView, nullptr)->Use(false, m_targetStation->BrickTypeID(), brickCount);
}

void ForkliftView::StartUnload() {
  if (m_buildingPoint) m_bricksPile->FlyToBuilding(m_loadingTime * kUnloadingShare);
  m_state = ForkliftState::Unloading;
}

void ForkliftView::Unload() {
  m_anim->SetBool("Up", false);
  m_psCash->Play();
  // Comes before ReserveStation, which replaces the station whose brick type goes to the carriage,
  // and before the count is zeroed.
  ReleaseTarget(m_curCount);
  const double gain = OfficeMgr::Instance().Gain(m_curCount);
  Send::SendMsg(SendType::AddOrder, m_curCount);
  m_curCount = 0;
  m_gainLabel->Show(gain * OfflineMgr::Profit(), DoubleRVMgr::Instance().IncomeMul());
  ShowBox(false);

  if (ReserveStation()) {
    ToStation();
  } else {
    ToSpawn(ForkliftState::ToSpawn);
  }
  TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::Forklift);
}

// Loads in other states need no push: Load ends in FindTarget, and WaitTrain soon asks again. A
// half-done unload is dropped here, with its time and its bar, which Worked no longer runs to
// hide.
void ForkliftView::AcceptOrder() {
  if (m_state != ForkliftState::ToTrain && m_state != ForkliftState::Unloading) return;
  m_curTime = 0;
  m_carSlider->SetActive(false);
  ReleaseTarget(0);
  // Bricks that were flying to the last order's house are back on the forks.
  ShowBox(true);
  FindTarget();
}

void ForkliftView::OrderCancel() {
  if (m_state != ForkliftState::ToTrain || !m_buildingPoint) return;
  ReleaseTarget(0);
  FindTarget();
}

// The old pile goes back first, which also ends bricks in flight. Showing a new one needs
// m_targetStation and m_curCount to be set; hiding does not.
void ForkliftView::ShowBox(bool show) {
  if (m_bricksPile) std::exchange(m_bricksPile, nullptr)->Recycle();
  if (!show) return;
  const std::string name = Format("Bricks_{0:00}", m_targetStation->BrickTypeID());
  m_bricksPile = &SpawnPooled("Brick", name, *m_brickParent).AddMissingComponent<BrickPileProxy>();
  m_bricksPile->GetNode().SetLocalScale(1);
  m_bricksPile->ShowBrick(m_curCount);
}

}  // namespace pebblor
