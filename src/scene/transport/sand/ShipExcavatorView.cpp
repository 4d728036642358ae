/*
 * Runs a dredger through its round: Working along the lane, Move for a moment at its end,
 * BackToStart, Idle, and Working again. SetPath starts the round; without a lane an update goes no
 * further than the boost and the lumps. The load is counted as the ship glides, while the lumps on
 * the chute only make the gain visible. A full load halts the work in mid-lane until it has been
 * emptied.
 */
#include "scene/transport/sand/ShipExcavatorView.h"

#include <algorithm>

#include "framework/Util.h"
#include "framework/components/RotateProxy.h"
#include "platform/motion/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "scene/NodeQuery.h"
#include "scene/PathProxy.h"
#include "scene/SandPuff.h"
#include "scene/transport/sand/SandCtrlView.h"

namespace pebblor {
namespace {

// What one pass along the lane yields.
constexpr int kLaneUnits = 120;
constexpr float kIdleSpin = 0.25f;

constexpr PointData kMinSandData{.pos = {0, 0.075f, 0.0906f}};
constexpr PointData kMaxSandData{.pos = {0, 0.1251614f, 0.0906f}};

}  // namespace

void ShipExcavatorView::Init(SandCtrlView& ctrlView) {
  m_ctrlView = &ctrlView;
  if (!m_anim) BindParts();
  SpinCutter(false);
  m_psRestingSand->Play();
  ShowLoad();
}

void ShipExcavatorView::BindParts() {
  Node& node = GetNode();
  Util::Bind(node, m_anim, "Ship/Bone001");
  Util::Bind(node, m_rotateProxy, "Ship/Bone001/Bone002/Bone003");
  Util::Bind(node, m_imgFill, "ship_slider/Canvas/imgFill");
  Util::Bind(node, m_psUnLoadSand, "Smoke_Sand02");
  Util::Bind(node, m_psRestingSand, "Smoke_Sand03");
  Util::Bind(node, m_psTrail, "ship_trail");
  Util::Bind(node, m_trails, "Trails");
  m_trails->SetActive(false);
  m_sand = SandLoad(node.Get("Ship/S/Sand"), kMinSandData, kMaxSandData);
  // The full speed has to be read before SpinCutter first scales it down.
  m_rotSpeed = m_rotateProxy->Speed();
  m_sandPath = Attach<LinePathProxy>(node.Get("Ship/Sand/Path"));
  m_psProductSand = Attach<SandPuff>(node.Get("Smoke_Sand01"));
}

void ShipExcavatorView::Recycle() {
  for (ShipProductView& product : m_productViews) product.Recycle();
  m_productTimer.Reset();
  m_path = nullptr;
  ExcavatorView::Recycle();
}

void ShipExcavatorView::SetPath(LinePathProxy& lane) {
  m_path = &lane;
  SetPose(GetNode(), lane.GetPoint(0));
  ChangeState(ExcavatorState::Working);
}

Vec3 ShipExcavatorView::LaneStart() const { return m_path->GetPoint(0).pos; }

void ShipExcavatorView::PlayPsUnload(bool play) {
  ExcavatorView::PlayPsUnload(play);
  play ? m_psRestingSand->Stop() : m_psRestingSand->Play();
  SpinCutter(!play);
}

void ShipExcavatorView::OnUpdate() {
  UpdateTapBoost();
  // Runs ahead of the return below, so that lumps on the chute finish their ride while a truck is
  // being loaded.
  UpdateProducts();
  if (IsUnderTruck() || !m_path) return;
  switch (m_state) {
    case ExcavatorState::Idle:
      // WaitIdle comes first in the test, so it is called at each idle update, full or not.
      if (WaitIdle() && !IsFull()) ChangeState(ExcavatorState::Working);
      break;
    case ExcavatorState::Move:
    case ExcavatorState::Rotate:
      // Move lasts a single step here: entering it has stopped the cutter and the trail, and the
      // next update to get this far sends the ship back.
      ChangeState(ExcavatorState::BackToStart);
      break;
    case ExcavatorState::Working:
      Dredge();
      break;
    case ExcavatorState::BackToStart:
      if (MoveOn()) ChangeState(ExcavatorState::Idle);
      break;
  }
}

void ShipExcavatorView::EnterState(ExcavatorState state) {
  switch (state) {
    case ExcavatorState::Idle:
    case ExcavatorState::Rotate:
      SetFlags(false, false);
      break;
    case ExcavatorState::Move:
      SetCutting(false);
      m_psTrail->Stop();
      break;
    case ExcavatorState::Working:
      m_progress = 0;
      m_stopWork = false;
      SetCutting(true);
      m_psTrail->Play();
      break;
    case ExcavatorState::BackToStart:
      BeginMove(LaneStart());
      m_psTrail->Play();
      break;
  }
}

void ShipExcavatorView::Dredge() {
  // A full ship neither counts nor glides, so it goes on from the same point once emptied. It also
  // means that it asks for a truck only in the update that fills it.
  if (IsFull()) return;
  CountLoad(kLaneUnits);
  GlideTo(m_path->GetPoint(m_progress).pos);

  if (IsFull()) m_ctrlView->AddWaitUnload(*this);
  // Only a change switches the cutter and the flags: on filling up, and in the first update after
  // emptying.
  if (m_stopWork != IsFull()) {
    m_stopWork = IsFull();
    SetCutting(!m_stopWork);
  }
  if (!m_stopWork && m_productTimer.Tick()) Product();

  if (!FinishWork()) return;
  // The next pass counts its 120 units from zero.
  m_curGetPileSand = 0;
  ChangeState(ExcavatorState::Move);
}

void ShipExcavatorView::SetCutting(bool cutting) {
  SetFlags(cutting, false);
  SpinCutter(cutting);
}

void ShipExcavatorView::SpinCutter(bool fast) { m_rotateProxy->SetSpeed(fast ? m_rotSpeed : m_rotSpeed * kIdleSpin); }

void ShipExcavatorView::UpdateProducts() {
  for (ShipProductView& product : m_productViews) {
    if (product.m_Update()) RecycleProduct();
  }
}

void ShipExcavatorView::Product() {
  // A finished slot is used again. With a lump each 0.25 s and a ride of 2 s, about eight slots
  // are enough.
  const auto spare = std::ranges::find(m_productViews, false, &ShipProductView::InUse);
  (spare != m_productViews.end() ? *spare : m_productViews.emplace_back(*m_sandPath)).Launch();
}

void ShipExcavatorView::RecycleProduct() {
  m_psProductSand->Feed();
  // While it pours, the ship sets what shows.
  if (UnloadState() != ExcavatorUnLoadState::UnLoading) ShowLoad();
}

}  // namespace pebblor
