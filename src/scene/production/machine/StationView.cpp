/*
 * Carries finished bricks from the machine to a station's pile and keeps the count shown there.
 * ProductItem starts a ride, OnUpdate moves it, and each arrival goes through AddToStation;
 * ReduceItem takes bricks off again. Init must come before RefreshData, which sets the speed that
 * OnUpdate uses.
 */
#include "scene/production/machine/StationView.h"

#include <algorithm>

#include "framework/Util.h"
#include "model/areas/machine/MachineInfo.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Time.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Text.h"
#include "scene/CameraCtrl.h"
#include "scene/NodeQuery.h"
#include "scene/PathProxy.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/machine/MachineCtrlView.h"

namespace pebblor {
namespace {

constexpr int kMaxType = 5;
constexpr int kMaxModelID = 2;
// Seconds at a conveyor speed of 1.
constexpr float kRideTime = 6;
// The belts' animators run this much faster than the conveyor speed.
constexpr float kBeltSpeedMul = 2;

}  // namespace

void StationView::Init(MachineCtrlView& ctrlView, int index, float speed) {
  m_ctrlView = &ctrlView;
  m_index = index;
  m_defaultSpeed = speed;

  const Node& conveyor = GetNode().Get("M_csd");
  m_txtCount = conveyor.Get("M3_boxtip1").GetComponentInChildren<Text>();
  for (const Node* belt : ChildrenNamed(conveyor, "M1_r008")) m_animTrackList.push_back(belt->GetComponent<Animator>());
  for (Node* line : ChildrenNamed(GetNode(), "Path")) m_pathList.push_back(Attach<LinePathProxy>(*line));
  Util::Bind(GetNode(), m_animBrick, "Bricks");
  m_brickList = NodesTagged(m_animBrick->GetNode(), "Brick");
}

void StationView::RefreshData(bool init) {
  // The machine table may offer fewer levels than the model has stations.
  if (!m_ctrlView->CurMachineInfo().GetStation(m_index)) return;
  const float research = m_ctrlView->CurMachineInfo().GetResearchProfit(ResearchSkillType::TeleportationSpeed);
  // Research scales the station's own speed, and the extra is added afterwards: 1 * (1 + 0.2) +
  // 0.5 = 1.7. The result is stored, so a change in either needs another refresh to reach the
  // belts and bricks.
  m_productSpeed = m_defaultSpeed * (1 + research) + MachineCtrl::ExtarSpeedMul();
  for (Animator* belt : m_animTrackList) belt->SetSpeed(m_productSpeed * kBeltSpeedMul);
  if (init) m_curItemCount = Info().CurItemCount();
  RefreshItemCount();
}

void StationView::Recycle() {
  m_curItemCount = 0;
  m_inUse = false;
  for (ProductView& product : m_productList) product.Recycle();
}

// Stations 0 to 4 give types 1 to 5, and station 5 starts again at 1.
int StationView::BrickTypeID() const { return m_index % kMaxType + 1; }

Vec3 StationView::PilePosition() const { return m_animBrick->GetNode().Position(); }

StationInfo& StationView::Info() const { return *m_ctrlView->CurMachineInfo().GetStation(m_index); }

void StationView::ProductItem(int lineID) {
  // The look alternates between 1 and 2. It moves on before the line is checked, so a batch for an
  // absent line still uses up its turn.
  m_modelID = m_modelID % kMaxModelID + 1;
  if (lineID < 0 || lineID >= std::ssize(m_pathList)) return;
  ProductView::FreeOf(m_productList).Start(BrickTypeID(), m_modelID, *m_pathList[lineID]);
  if (TutorialMgr::CurState() == BaseTutorialState::Product) {
    CameraCtrl::Instance().LookAtTarget(m_productList.front().Brick(), TutorialMgr::kVehicleView);
  }
}

void StationView::OnUpdate() {
  const float share = Time::Delta() * m_productSpeed / kRideTime;
  for (ProductView& product : m_productList) {
    if (product.Advance(share)) AddToStation();
  }
}

void StationView::AddToStation() {
  m_animBrick->SetTrigger("Add");
  // A full pile plays the animation but counts nothing more.
  if (m_curItemCount < Info().MaxCount()) {
    m_curItemCount += MachineInfo::kPerProductBrickCount;
    RefreshItemCount();
  }
  TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::Product);
}

int StationView::ReduceItem(int count) {
  // Asked for 5 with 3 on the pile, this takes and returns 3. The model is reduced by the same
  // figure, not by the request.
  const int taken = std::min(m_curItemCount, count);
  m_curItemCount -= taken;
  Info().ReduceWine(taken);
  RefreshItemCount();
  return taken;
}

void StationView::RefreshItemCount() {
  ShowFirst(m_brickList, m_curItemCount);
  m_txtCount->SetText(Format("{0}/{1}", m_curItemCount, Info().MaxCount()));
}

}  // namespace pebblor
