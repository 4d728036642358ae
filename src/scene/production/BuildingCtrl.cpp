/*
 * Holds the town's one pooled view and passes order, gold and world messages on to it. The pointer
 * can be null, because no town is spawned during the base tutorial, so the handlers check it
 * first. Accepting, completing or cancelling an order also sends the camera to the site, and the
 * main change to the view waits in a callback until the camera arrives.
 */
#include "scene/production/BuildingCtrl.h"

#include "model/ads/QelAdMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "scene/CameraCtrl.h"
#include "scene/WorldModel.h"
#include "scene/production/town/BuildingView.h"

namespace pebblor {

void BuildingCtrl::SpawnBuidling() {
  if (TutorialMgr::InBaseTutorial()) return;
  m_curBuilding = &SpawnPooled("Building", "Building_1", GetNode()).AddMissingComponent<BuildingView>();
  m_curBuilding->Init();
}

void BuildingCtrl::InitMsg() {
  m_listeners.Add(SendType::WorldChange, this, &BuildingCtrl::WorldChange);
  m_listeners.Add(SendType::AcceptOrder, this, &BuildingCtrl::AcceptOrder);
  m_listeners.Add(SendType::OrderValueChange, this, &BuildingCtrl::OrderValueChange);
  m_listeners.Add(SendType::OrderComplete, this, &BuildingCtrl::OrderComplete);
  m_listeners.Add(SendType::OrderOutTime, this, &BuildingCtrl::OrderOutTime);
  m_listeners.Add(SendType::OrderCancel, this, &BuildingCtrl::OrderCancel);
  m_listeners.Add(SendType::TutorialChange, this, &BuildingCtrl::TutorialChange);
  m_listeners.Add(SendType::GoldChange, this, &BuildingCtrl::GoldChange);
}

BuildingPoint* BuildingCtrl::GetCanUsePoint(Vec3 forkliftPos) const {
  return m_curBuilding ? m_curBuilding->GetPoint(forkliftPos) : nullptr;
}

void BuildingCtrl::WorldChange() {
  // The pointer is cleared before Recycle runs, so nothing called from there can reach the old
  // view through this controller.
  if (m_curBuilding) std::exchange(m_curBuilding, nullptr)->Recycle();
  SpawnBuidling();
}

void BuildingCtrl::TutorialChange() {
  // A standing town is kept. Without one, each message tries the spawn again until the base
  // tutorial is over.
  if (!m_curBuilding) SpawnBuidling();
}

void BuildingCtrl::AcceptOrder() {
  if (!HasCurArea()) return;
  LookAtSite([this] {
    m_curBuilding->RefreshUI(true);
    m_curBuilding->RefreshBuildingModel();
  });
}

void BuildingCtrl::OrderValueChange() {
  if (!m_curBuilding) return;
  m_curBuilding->RefreshUI(false);
  m_curBuilding->RefreshPiece();
}

void BuildingCtrl::OrderOutTime() {
  if (m_curBuilding) m_curBuilding->RefreshUI(false);
}

void BuildingCtrl::OrderComplete(int reward) {
  if (!HasCurArea()) return;
  // This step runs at once, while Complete and the reward wait for the camera.
  m_curBuilding->BeginComplete();
  LookAtSite([this, reward] { m_curBuilding->Complete(reward); });
  QelAdMgr::Instance().ShowInterstitialAD();
}

void BuildingCtrl::OrderCancel() {
  if (!HasCurArea()) return;
  m_curBuilding->BeginOutTime();
  LookAtSite([this] { m_curBuilding->OutTimeBuilding(); });
}

void BuildingCtrl::GoldChange() {
  if (m_curBuilding) m_curBuilding->RefreshUnlock();
}

bool BuildingCtrl::HasCurArea() const { return m_curBuilding && m_curBuilding->CurArea(); }

void BuildingCtrl::LookAtSite(Action arrived) {
  CameraCtrl::Instance().SetCameraLookPos(m_curBuilding->CurArea()->GetCenterPos(),
                                          [this, arrived = std::move(arrived)] {
                                            // Checked again because the view or its area may be
                                            // gone by now; the callers' lambdas use m_curBuilding
                                            // unchecked and rely on this.
                                            if (HasCurArea()) arrived();
                                          });
}

}  // namespace pebblor
