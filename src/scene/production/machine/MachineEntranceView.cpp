/*
 * Forms clay at one entrance and sends raw bricks down its belt. Init comes first, since it stores
 * the path and the template pose that each forming starts from. SpawnModel grows a model and
 * slides it out, and the end of the slide sets m_inProduct; ProductBaseBrick and RecycleModel act
 * only while that is set. OnUpdate carries the riding bricks along and steps the tutorial when one
 * arrives.
 */
#include "scene/production/machine/MachineEntranceView.h"

#include "model/boosts/ADUpMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Time.h"
#include "platform/motion/Tween.h"
#include "scene/CameraCtrl.h"
#include "scene/NodeQuery.h"
#include "scene/PathProxy.h"
#include "scene/production/MachineCtrl.h"

namespace pebblor {
namespace {

// Seconds at a conveyor speed of 1.
constexpr float kFormTime = 1.5f;
constexpr float kRideTime = 3;

constexpr int kRawLook = 0;
constexpr float kFormedX = 0.2f;
// The first entrance stands a little aside in the smallest machine.
constexpr float kFirstZAlone = -0.15f;
constexpr float kFirstZ = 0.03f;

Tween ScaleZ(Node& model, float z, float seconds) {
  const Vec3 scale = model.LocalScale();
  return Tween::Scale(model, {scale.x, scale.y, z}, seconds).SetEase(Ease::Linear);
}

}  // namespace

void MachineEntranceView::Init(int index, float speed) {
  m_index = index;
  m_speed = speed;
  m_path = Attach<LinePathProxy>(GetNode().Get("Path"));
  Node& brickModel = GetNode().Get("Brick_04");
  m_defaultModelPoint = PointData::Local(brickModel);
  brickModel.SetActive(false);
  m_modelList = {&brickModel};
}

void MachineEntranceView::RefreshData(int machineLv) {
  m_maxType = machineLv;
  if (m_index != 0) return;
  const Vec3 position = GetNode().LocalPosition();
  GetNode().SetLocalPosition({position.x, position.y, machineLv == 1 ? kFirstZAlone : kFirstZ});
}

void MachineEntranceView::Recycle() {
  m_inProduct = false;
  m_curModel = nullptr;
  for (Node* model : m_modelList) {
    // Unfinished tweens hold callbacks that write m_inProduct, so they are stopped before the
    // model is put away.
    Tween::KillAll(*model);
    model->SetActive(false);
  }
  for (MachineBrickView& brick : m_brickList) brick.Recycle();
}

void MachineEntranceView::SpawnModel() {
  if (m_curModel) return;
  m_curModel = &FreeModel();
  // A reused model is still shrunk and slid out from its last turn. The scale has to be restored
  // before ScaleZ, which reads x and y from it.
  m_curModel->SetLocalPosition(m_defaultModelPoint.pos);
  m_curModel->SetLocalScale(m_defaultModelPoint.scale);
  m_curModel->SetActive(true);
  ScaleZ(*m_curModel, 1, FormTime());
  // A shrink also lasts FormTime(), so one begun in an earlier frame clears m_inProduct before
  // this sets it.
  Tween::LocalMoveX(*m_curModel, kFormedX, FormTime()).SetEase(Ease::Linear).OnComplete([this] { m_inProduct = true; });
}

void MachineEntranceView::RecycleModel() {
  if (!m_curModel || !m_inProduct) return;
  Node& model = *std::exchange(m_curModel, nullptr);
  // It may have only begun to form, while the one before it shrinks.
  Tween::KillAll(model);
  ScaleZ(model, 0, FormTime()).OnComplete([this, &model] {
    model.SetActive(false);
    m_inProduct = false;
  });
}

Node& MachineEntranceView::FreeModel() {
  for (Node* model : m_modelList) {
    if (!model->ActiveSelf()) return *model;
  }
  return *m_modelList.emplace_back(&m_modelList.front()->Clone(&GetNode()));
}

float MachineEntranceView::FormTime() const { return kFormTime / m_speed; }

void MachineEntranceView::ProductBaseBrick() {
  if (!m_inProduct) return;
  // With m_maxType 3 and a last type of 1, the next bricks are 2, 3 and 1. A type above a lowered
  // maximum also goes back to 1.
  m_brickTypeID = m_brickTypeID < m_maxType ? m_brickTypeID + 1 : 1;
  MachineBrickView::FreeOf(m_brickList).Start(m_brickTypeID, kRawLook, *m_path);

  if (TutorialMgr::CurState() != BaseTutorialState::TruckTransport) return;
  TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::TruckTransport);
  CameraCtrl::Instance().LookAtTarget(m_brickList.front().Brick(), TutorialMgr::kVehicleView);
}

void MachineEntranceView::OnUpdate() {
  // At speed 2 and a multiplier of 1, the ride takes 3 / 2 = 1.5 seconds.
  const float share = Time::Delta() * m_speed * ADUpMgr::Instance().TotalSpeedUpMul() / kRideTime;
  for (MachineBrickView& brick : m_brickList) {
    // Advance stays first in this test, since the bricks must move whatever the tutorial state is.
    if (!brick.Advance(share) || TutorialMgr::CurState() != BaseTutorialState::TruckUnload) continue;
    TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::TruckUnload);
    CameraCtrl::Instance().LookAtTarget(MachineCtrl::Instance().GetMachine(), TutorialMgr::kAreaView);
  }
}

}  // namespace pebblor
