/*
 * Moves an excavator between sand piles, digs them and hands its load to trucks. Two states run
 * side by side: m_state takes it through turning, driving and digging, and m_unloadState follows
 * the hand-over. While a truck stands under the bucket, OnUpdate holds the first one still. The
 * steps share m_curTime, m_startPos and m_endPos, so a step has to clear the clock when it ends,
 * and the two points may change only when the last step is done with them.
 */
#include "scene/transport/sand/ExcavatorView.h"

#include <cmath>

#include "framework/ObjectPool.h"
#include "framework/ToolMgr.h"
#include "framework/Util.h"
#include "model/areas/sand/SandMgr.h"
#include "model/boosts/ADUpMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "scene/AnimEventRelay.h"
#include "scene/transport/sand/SandCtrlView.h"
#include "scene/transport/sand/SandGroupView.h"
#include "scene/transport/sand/SandPileView.h"

namespace pebblor {
namespace {

// Seconds.
constexpr float kIdleTime = 3;
constexpr float kTurnTime = 2;
constexpr float kSmoothTime = 1;
constexpr float kBaseUnloadTime = 4;

constexpr float kDigYaw = 90;

// The arm's clips send this when it starts to dig, and any other number when it stops.
constexpr int kDigStartEvent = 1;
using ExcavatorAnimEvent = AnimEventRelay<int>;

constexpr PointData kMinSandData{.pos = {0, 0.03f, 2.8f}, .scale = {1, 0.67f, 0.1f}};
constexpr PointData kMaxSandData{.pos = {0, 1.25f, 2.8f}};

}  // namespace

void ExcavatorView::Init(SandCtrlView& ctrlView) {
  m_ctrlView = &ctrlView;
  // A pooled excavator keeps its parts, so they are bound on its first use.
  if (!m_anim) BindParts();
  m_targetPile = ctrlView.GetCanUsePile(true);
  if (m_targetPile) {
    SetPilePath();
    GetNode().SetPosition(m_startPos);
    GetNode().SetEuler({0, kDigYaw, 0});
    ChangeState(ExcavatorState::Working);
  }
  ShowLoad();
}

void ExcavatorView::BindParts() {
  Node& node = GetNode();
  Util::Bind(node, m_moveAnim, "car_4");
  Util::Bind(node, m_anim, "car_4/car4");
  Util::Bind(node, m_imgFill, "car_4/car_slider/Canvas/imgFill");
  Util::Bind(node, m_psUnLoadSand, "car_4/car4/Box1337/SmokeDarkSoft (3)");
  Util::Bind(node, m_psSpawn, "Green01");
  Util::Bind(node, m_trails, "Trails");
  m_trails->SetActive(false);
  m_sand = SandLoad(node.Get("car_4/car4/Box1337/Plane013"), kMinSandData, kMaxSandData);
  m_anim->GetNode().AddMissingComponent<ExcavatorAnimEvent>().eventAction = [this](int value) { AnimEvent(value); };
}

void ExcavatorView::Recycle() {
  m_state = ExcavatorState::Idle;
  m_unloadState = ExcavatorUnLoadState::None;
  m_anim->Reset();
  if (m_moveAnim) m_moveAnim->Reset();
  m_targetPile = m_lastPile = nullptr;
  m_pathList.clear();
  // Its callback would put the recycled excavator back to work.
  m_tweenerRot.Kill();
  m_tapBoost.Stop();
  m_velocity = Vec3(0);
  m_curTime = m_curSandCount = m_lastSandCount = 0;
  m_curGetPileSand = 0;
  m_stopWork = m_animWorking = false;
  ObjectPool::Instance().Recycle(GetNode());
}

void ExcavatorView::RefreshData() {
  const SandInfo& info = m_ctrlView->CurSandInfo();
  bool speedUp = false;
  m_accMul = ADUpMgr::Instance().CountSpeedMul(ADUpType::ExcavatorUp, m_tapBoost.IsRunning(),
                                               SandMgr::Instance().ExcavatorSpeedUp(), speedUp);
  m_rigSpeed = info.GetValue(SandDataType::ExcavatorSpeed) * m_accMul;
  m_maxSandCount = std::trunc(info.GetValue(SandDataType::ExcavatorCapacity));
  m_maxUnloadTime = kBaseUnloadTime - info.GetResearchProfit(ResearchSkillType::ExcavatorUnloadTime) -
                    info.GetResearchProfit(ResearchSkillType::TruckLoadTime);
  m_anim->SetSpeed(m_accMul);
  if (m_moveAnim) m_moveAnim->SetSpeed(m_accMul);
  m_trails->SetActive(speedUp);
}

void ExcavatorView::PlaySpawnFx() {
  if (m_psSpawn) m_psSpawn->Play();
}

// Hand-over.

bool ExcavatorView::AwaitsTruck() const {
  // A truck may come while it digs or idles, but not while it turns or drives, when its place
  // still changes.
  return m_unloadState == ExcavatorUnLoadState::None && HasWorkplace() &&
         (m_state == ExcavatorState::Working || m_state == ExcavatorState::Idle);
}

bool ExcavatorView::IsUnderTruck() const {
  return m_unloadState == ExcavatorUnLoadState::WaitUnload || m_unloadState == ExcavatorUnLoadState::UnLoading;
}

void ExcavatorView::ChangeUnloadState(ExcavatorUnLoadState state) {
  // A repeated state must not restart the clips or empty the load again.
  if (state == m_unloadState) return;
  m_unloadState = state;
  switch (state) {
    case ExcavatorUnLoadState::WaitTruck:
      break;
    case ExcavatorUnLoadState::WaitUnload:
      m_animWorking = false;
      SetFlags(false, false);
      break;
    case ExcavatorUnLoadState::UnLoading:
      m_anim->SetBool("Unload", true);
      PlayPsUnload(true);
      break;
    case ExcavatorUnLoadState::None:
      m_lastSandCount = m_curSandCount = 0;
      ShowLoad();
      m_anim->SetBool("Unload", false);
      PlayPsUnload(false);
      // The dig may have ended in the same frame that filled the load; then the clips stay off and
      // the present state goes on.
      if (m_state == ExcavatorState::Working) SetFlags(true, true);
      break;
  }
}

int ExcavatorView::Unload() {
  // A load of 12.25 hands over 12 and keeps 0.25 as the end point for SetUnloadProgress.
  const int amount = ToInt(m_curSandCount);
  m_lastSandCount = m_curSandCount - static_cast<float>(amount);
  ChangeUnloadState(ExcavatorUnLoadState::UnLoading);
  return amount;
}

void ExcavatorView::SetUnloadProgress(float progress) {
  SetSand(Lerp(m_curSandCount, m_lastSandCount, progress) / m_maxSandCount);
}

void ExcavatorView::PlayPsUnload(bool play) { play ? m_psUnLoadSand->Play() : m_psUnLoadSand->Stop(); }

// Looks.

void ExcavatorView::SetSand(float share) {
  m_sand.Show(share);
  ShowLoadBar(*m_imgFill, share);
}

void ExcavatorView::SetFlags(bool work, bool move) {
  m_anim->SetBool("Work", work);
  if (m_moveAnim) m_moveAnim->SetBool("Move", move);
}

void ExcavatorView::AnimEvent(int value) {
  // The arm and the tracks take turns: while the arm digs the rig stands, and between two digs it
  // moves up.
  m_animWorking = value == kDigStartEvent;
  m_moveAnim->SetBool("Move", !m_animWorking);
}

// Steps of a frame.

void ExcavatorView::OnUpdate() {
  if (TutorialMgr::CantMove(true)) return;
  UpdateTapBoost();
  if (IsUnderTruck()) return;
  switch (m_state) {
    case ExcavatorState::Idle:
      if (WaitIdle()) NextSandPile();
      break;
    case ExcavatorState::Move:
      if (MoveOn()) ChangeState(ExcavatorState::Rotate);
      break;
    case ExcavatorState::Rotate:
      break;
    case ExcavatorState::Working:
      Dig();
      break;
    case ExcavatorState::BackToStart:
      if (MoveOn()) ChangeState(ExcavatorState::Idle);
      break;
  }
}

bool ExcavatorView::WaitIdle() {
  m_curTime += Time::Delta();
  if (m_curTime < kIdleTime) return false;
  m_curTime = 0;
  return true;
}

void ExcavatorView::Dig() {
  // A full excavator has already joined the wait for a truck; returning here keeps it from joining
  // again.
  if (IsFull()) return;
  if (m_animWorking) {
    CountLoad(SandPileView::kSandCount);
  } else {
    // m_progress grows only while the arm digs, so the rig glides up to the point that the last
    // dig reached.
    GlideTo(Lerp(m_startPos, m_endPos, m_progress));
  }

  if (IsFull()) {
    m_ctrlView->AddWaitUnload(*this);
    m_stopWork = true;
    m_animWorking = false;
    SetFlags(false, false);
    TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::WorkerGather);
  } else if (m_stopWork) {
    // The first frame with room again restarts the clips, after an unload or after a start in the
    // tutorial's Welcome.
    m_stopWork = false;
    SetFlags(true, true);
  }

  m_targetPile->ReduceSand(m_progress);
  if (FinishWork()) ChangeState(ExcavatorState::BackToStart);
}

void ExcavatorView::CountLoad(int units) {
  m_curTime += Time::Delta() * m_accMul;
  m_progress = Progress(m_curTime, kWorkTime);
  // Say 25.4 units are dug, 24 were counted and m_rigSpeed is 1.5: the one new whole unit adds
  // 1.5, rounded to 2, to m_lastSandCount. The open 0.4 goes on top in m_curSandCount alone, so it
  // does not pile up from frame to frame.
  const float dug = m_progress * static_cast<float>(units);
  const int whole = ToInt(dug);
  // Each step is rounded by itself, halves to even.
  m_lastSandCount += std::nearbyint(m_rigSpeed * static_cast<float>(whole - m_curGetPileSand));
  m_curGetPileSand = whole;
  m_curSandCount = m_lastSandCount + (dug - static_cast<float>(whole));
  ShowLoad();
}

bool ExcavatorView::FinishWork() {
  if (m_curTime < kWorkTime) return false;
  m_curTime = 0;
  return true;
}

void ExcavatorView::GlideTo(Vec3 target) {
  GetNode().SetPosition(SmoothDamp(GetNode().Position(), target, m_velocity, kSmoothTime, Time::Delta()));
}

void ExcavatorView::BeginMove(Vec3 target) {
  // m_curTime must be 0 here; FinishWork and MoveOn clear it when their step ends.
  m_startPos = GetNode().Position();
  m_endPos = target;
  m_moveTime = glm::distance(m_startPos, m_endPos) / m_accMul;
}

bool ExcavatorView::MoveOn() {
  m_curTime += Time::Delta() * m_accMul;
  GetNode().SetPosition(Lerp(m_startPos, m_endPos, Progress(m_curTime, m_moveTime)));
  if (m_curTime < m_moveTime) return false;
  m_curTime = 0;
  return true;
}

// States.

void ExcavatorView::ChangeState(ExcavatorState state) {
  // Set first, because entering Idle can go straight on to Rotate or Working, and setting it
  // afterwards would overwrite that.
  m_state = state;
  EnterState(state);
}

void ExcavatorView::EnterState(ExcavatorState state) {
  switch (state) {
    case ExcavatorState::Idle:
      m_animWorking = false;
      SetFlags(false, false);
      NextSandPile();
      break;
    case ExcavatorState::Move:
      EnterMove();
      break;
    case ExcavatorState::Rotate:
      EnterRotate();
      break;
    case ExcavatorState::Working:
      EnterWorking();
      break;
    case ExcavatorState::BackToStart:
      m_animWorking = false;
      SetFlags(false, true);
      BeginMove(m_targetPile->ExcavatorPos());
      break;
  }
}

void ExcavatorView::EnterMove() {
  BeginMove(m_pathList.front());
  SetFlags(false, true);
}

void ExcavatorView::EnterRotate() {
  // For a path A, B, C it faces B and drops A, drives to B, faces C and drops B, and drives to C.
  // With C alone left it turns to kDigYaw and starts to dig.
  const bool drivesOn = m_pathList.size() >= 2;
  const float yaw = drivesOn ? ToolMgr::SignedAngleBetween(kForward, m_pathList[1] - m_pathList[0], kUp) : kDigYaw;
  m_pathList.pop_front();
  m_tweenerRot = Tween::Rotate(GetNode(), {0, yaw, 0}, kTurnTime).OnComplete([this, drivesOn] {
    // Not before the drive is over, since SetPilePath overwrites the m_startPos and m_endPos that
    // MoveOn uses.
    if (!drivesOn) SetPilePath();
    ChangeState(drivesOn ? ExcavatorState::Move : ExcavatorState::Working);
  });
}

void ExcavatorView::EnterWorking() {
  m_progress = 0;
  m_stopWork = TutorialMgr::CurState() == BaseTutorialState::Welcome;
  if (!m_stopWork) SetFlags(true, true);
}

// Choosing a pile.

void ExcavatorView::NextSandPile() {
  // With a truck on its way it must stay where it is, and a full load leaves no room to dig.
  if (m_unloadState == ExcavatorUnLoadState::WaitTruck || IsFull()) return;
  m_lastPile = GetCurPile();
  m_targetPile = m_ctrlView->GetCanUsePile(false);
  if (m_targetPile) {
    // Given up only now: if no other pile is found it keeps its old one, and digs it again once
    // that is full.
    if (m_lastPile) m_lastPile->SetInUse(false);
    SetMovePath();
    ChangeState(ExcavatorState::Rotate);
  } else if (m_lastPile && m_lastPile->IsFull()) {
    m_targetPile = m_lastPile;
    SetPilePath();
    ChangeState(ExcavatorState::Working);
  }
}

void ExcavatorView::SetPilePath() {
  m_startPos = m_targetPile->ExcavatorPos();
  m_endPos = m_startPos + kRight * m_targetPile->TotalLength();
  // The units are counted from 0 for the new pile, while sand left from the last one stays in the
  // load as the base that CountLoad adds to.
  m_curGetPileSand = 0;
  m_lastSandCount = m_curSandCount;
}

void ExcavatorView::SetMovePath() {
  // The first point is where it stands, from which EnterRotate takes the heading. Piles of one
  // group give 2 points, and a change of group gives 4, by way of both exits.
  m_pathList = {GetNode().Position()};
  if (m_lastPile && &m_lastPile->Group() != &m_targetPile->Group()) {
    m_pathList.push_back(m_lastPile->Group().ExitPos());
    m_pathList.push_back(m_targetPile->Group().ExitPos());
  }
  m_pathList.push_back(m_targetPile->ExcavatorPos());
}

}  // namespace pebblor
