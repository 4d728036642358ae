/*
 * Runs a gem loader's round from station to truck and back. OnUpdate keeps the clock and ends the
 * Idle, Load and Unload states, while the driving states end in the callbacks of their tweens.
 * Events in the two clips say when gems enter the bucket and when they begin to fall out. The
 * loader reserves its station, and later its truck, before it drives there, and gives each back
 * when its clip is over.
 */
#include "scene/transport/mining/MiningFactoryExcavatorView.h"

#include "framework/ObjectPool.h"
#include "framework/Util.h"
#include "framework/components/AnimEvent.h"
#include "model/areas/mining/MiningFactoryInfo.h"
#include "model/boosts/DoubleRVMgr.h"
#include "model/offline/OfflineMgr.h"
#include "platform/core/Time.h"
#include "platform/motion/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "scene/GainLabel.h"
#include "scene/NodeQuery.h"
#include "scene/transport/mining/MiningFactoryCtrlView.h"
#include "scene/transport/mining/MiningFactoryStationView.h"
#include "scene/transport/mining/MiningFactoryTruckView.h"

namespace pebblor {
namespace {

constexpr int kGemsPerVisual = 2;
constexpr float kMoveSpeed = 1;
constexpr float kIdleTime = 1;
constexpr float kTurnTime = 0.5f;
constexpr float kTippingTime = 0.8f;
// Where it stands to reach a box, and a truck; and where it turns in to park.
constexpr Vec3 kFromBox{0, 0, -1};
constexpr Vec3 kFromTruck{0.85f, 0, 0};
constexpr Vec3 kFromSpawn{-1, 0, 0};
constexpr float kFacingBox = 0;
constexpr float kFacingRoad = -90;

}  // namespace

void MiningFactoryExcavatorView::OnCreate() {
  Util::Bind(GetNode(), m_anim, "MiningCar");
  m_maxLoadingTime = m_anim->ClipLength("MiningCar_work01");
  m_maxUnloadingTime = m_anim->ClipLength("MiningCar_work02");
  Node& car = m_anim->GetNode();
  car.AddMissingComponent<AnimEvent>().action = [this](const std::string& name) { AnimEventCallback(name); };
  m_itemList =
      ChildrenOf(car.Get("SM_Veh_Excavator_01_Arm_007/SM_Veh_Excavator_01_Arm_008/SM_Veh_Excavator_01_Bucket_007"));
}

void MiningFactoryExcavatorView::Spawn(MiningFactoryCtrlView& ctrlView, Vec3 spawnPos) {
  m_ctrlView = &ctrlView;
  m_spawnPos = spawnPos;
  m_gainLabel = Attach<GainLabel>(GetNode().Get("coinCount"));
  GetNode().SetPosition(spawnPos);
  GetNode().SetEuler({0, kFacingRoad, 0});
  m_curItemCount = 0;
  ShowFirst(m_itemList, 0);
  Enter(State::Idle);
}

void MiningFactoryExcavatorView::Recycle() {
  m_anim->Reset();
  // The tweens' callbacks would go on steering a loader that is back in the pool.
  Tween::KillAll(GetNode());
  ObjectPool::Instance().Recycle(GetNode());
}

void MiningFactoryExcavatorView::PlaySpawnFx() const { GetNode().Get<ParticleSystem>("Green01").Play(); }

void MiningFactoryExcavatorView::OnUpdate() {
  if (m_isModel) return;
  m_curTime += Time::Delta();
  if (m_state == State::Idle) {
    if (m_curTime >= kIdleTime) LookForWork();
  } else if (m_state == State::Load) {
    if (m_curTime >= m_maxLoadingTime) FinishLoading();
  } else if (m_state == State::Unload) {
    ShowTipping();
    if (m_curTime >= m_maxUnloadingTime) FinishUnloading();
  }
}

void MiningFactoryExcavatorView::AnimEventCallback(const std::string& name) {
  if (name == "Load") {
    m_curItemCount = m_targetStation->ReduceItem(kGemsPerVisual * static_cast<int>(m_itemList.size()));
    ShowFirst(m_itemList, m_curItemCount);
  } else if (name == "Unload") {
    m_unloadTime = m_curTime;
  }
}

void MiningFactoryExcavatorView::Enter(State state) {
  m_state = state;
  m_curTime = 0;
  m_unloadTime = 0;
  m_anim->SetBool("Load", state == State::Load);
  m_anim->SetBool("UnLoad", state == State::Unload);
}

void MiningFactoryExcavatorView::LookForWork() {
  m_curTime = 0;
  // Gems still in the bucket mean that no truck was free after loading. They must go before it
  // scoops again, since the next scoop overwrites the count.
  if (m_curItemCount > 0) {
    TryTruck();
  } else if (ReserveStation()) {
    // It pulls out of its spot before it turns.
    Move(GetNode().Position() + GetNode().Forward(), [this] { ToTargetStation(); });
  }
}

bool MiningFactoryExcavatorView::ReserveStation() {
  m_targetStation = m_ctrlView->FindForkliftTarget();
  if (!m_targetStation) return false;
  // FindForkliftTarget passes over stations in use, so no second loader comes for the same gems.
  m_targetStation->SetInUse(true);
  Enter(State::ToStation);
  return true;
}

void MiningFactoryExcavatorView::ToTargetStation() {
  MoveAndFace(m_targetStation->BoxPosition() + kFromBox, kFacingBox, [this] { Enter(State::Load); });
}

void MiningFactoryExcavatorView::FinishLoading() {
  // Freed before a truck is sought, so another loader can use the station while this one waits
  // with its load.
  m_targetStation->SetInUse(false);
  if (!TryTruck()) Enter(State::Idle);
}

bool MiningFactoryExcavatorView::TryTruck() {
  m_targetTruck = m_ctrlView->FindWaitLoadTruck();
  if (!m_targetTruck) return false;
  // A reserved truck stands still, so the position read below holds until Release.
  m_targetTruck->Reserve();
  Enter(State::ToTruck);
  MoveAndFace(m_targetTruck->GetNode().Position() + kFromTruck, kFacingRoad, [this] { Enter(State::Unload); });
  return true;
}

void MiningFactoryExcavatorView::ShowTipping() {
  if (m_unloadTime <= 0) return;
  // With 10 gems that began to fall at 0.5 s, the clock at 0.9 s gives 0.4 / 0.8, so 5 are shown
  // in the truck and 5 in the bucket.
  const int tipped = ToInt(Progress(m_curTime - m_unloadTime, kTippingTime) * m_curItemCount);
  m_targetTruck->ShowItem(tipped);
  ShowFirst(m_itemList, m_curItemCount - tipped);
}

void MiningFactoryExcavatorView::FinishUnloading() {
  m_targetTruck->Release();
  Sell();
  if (ReserveStation()) {
    ToTargetStation();
  } else {
    ToSpawn();
  }
}

void MiningFactoryExcavatorView::Sell() {
  GetNode().Get<ParticleSystem>("Effect_Cash").Play();
  // Emptied here, because LookForWork goes by the count to choose between truck and station.
  const double gain = m_ctrlView->CurInfo().Gain(std::exchange(m_curItemCount, 0));
  m_gainLabel->Show(gain, DoubleRVMgr::Instance().IncomeMul() * OfflineMgr::Profit());
  ShowFirst(m_itemList, 0);
}

// It comes in from one unit to the side, heading for +x, and then turns round to face the way it
// will pull out. Idle begins while it still turns; kTurnTime is shorter than kIdleTime, so the
// turn is over before it searches.
void MiningFactoryExcavatorView::ToSpawn() {
  Enter(State::ToSpawn);
  Move(m_spawnPos + kFromSpawn, [this] {
    Move(m_spawnPos, [this] {
      Turn(kFacingRoad);
      Enter(State::Idle);
    });
  });
}

void MiningFactoryExcavatorView::Move(Vec3 target, Action arrived) {
  const Vec3 from = GetNode().Position();
  target.y = from.y;
  // A target straight along +z gives a yaw of 0, along +x 90 and along -x -90, which is
  // kFacingRoad.
  Turn(glm::degrees(std::atan2(target.x - from.x, target.z - from.z)));
  Tween::Move(GetNode(), target, glm::distance(from, target) / kMoveSpeed)
      .SetEase(Ease::Linear)
      .OnComplete(std::move(arrived));
}

void MiningFactoryExcavatorView::MoveAndFace(Vec3 target, float yaw, Action faced) {
  Move(target, [this, yaw, faced = std::move(faced)] { Turn(yaw, faced); });
}

void MiningFactoryExcavatorView::Turn(float yaw, Action turned) {
  // After a drive shorter than kTurnTime the last turn still runs, and the two would pull at the
  // same rotation.
  m_turn.Kill();
  m_turn = Tween::Rotate(GetNode(), {0, yaw, 0}, kTurnTime).SetEase(Ease::Linear).OnComplete(std::move(turned));
}

}  // namespace pebblor
