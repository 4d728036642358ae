/*
 * Carries sand from the rig to the machine. Each load the rig pours out is added to m_sandCount
 * and to the info's stock; lots are then taken from m_sandCount, ride the path and arrive in the
 * order they left. The info's stock falls only when the last lot of a batch arrives. Init has to
 * come first, since it binds the nodes and the rig that the other methods use, and the frame
 * update does nothing until the area is unlocked.
 */
#include "scene/production/autoarea/AutoAreaCtrlView.h"

#include "framework/AcNumMgr.h"
#include "framework/ObjectPool.h"
#include "framework/Util.h"
#include "model/areas/autoarea/AutoAreaMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Time.h"
#include "platform/input/Collider.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/NodeQuery.h"
#include "scene/PathProxy.h"
#include "scene/SandPuff.h"
#include "scene/WorldModel.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/autoarea/BoxSandProxy.h"
#include "scene/production/autoarea/SandLayerProxy.h"

namespace pebblor {
namespace {

// Both stats need it for the second look.
constexpr int kSecondLookLv = 30;
constexpr int kPerProductSandCount = 10;
// Seconds at belt speed 1.
constexpr float kLotInterval = 0.25f;
// Rides and lot intervals run on the same scaled clock, so a full belt holds about 10 / 0.25 = 40
// lots at whatever speed.
constexpr float kRideTime = 10;

}  // namespace

void AutoAreaCtrlView::Init() {
  // Binding once keeps the button and unload listeners from being added a second time when the
  // view is used again.
  if (!IsBound()) Bind();
  m_curAutoAreaInfo = AutoAreaMgr::Instance().CurInfo();
  m_sandCount = m_curAutoAreaInfo->SandCount();
  RefreshData();
  ShowModel(false);
  CheckTutorial();
}

void AutoAreaCtrlView::Bind() {
  Node& root = GetNode();
  BindArea(AreaType::AutoArea, "Center", "Sand_box/Arrow");
  Util::Bind(root, m_areaTr, "Sand_box");
  Util::Bind(root, m_lockTr, "Sand_boxLock");
  Util::Bind(*m_lockTr, m_areaUI, "Box/Unlock");
  Util::Bind(*m_areaUI, m_txtUnlockCost, "Canvas/Image/Text_money");
  Util::Bind(*m_areaTr, m_totalBoxSand, "Dummy008/Dummy009");
  Util::Bind(*m_areaTr, m_sandParent, "Sand_content");
  m_psProductSand = Attach<SandPuff>(m_areaTr->Get("R/Smoke_Sand"));
  m_areaUI->Get<Button>("Canvas/Image/Btn").onClick.AddListener([this] { m_curAutoAreaInfo->Unlock(); });
  m_rigModelLvList = ChildrenNamed(m_areaTr->Get("Dummy007"), "Lv");
  m_animTrackList = {&m_areaTr->Get<Animator>("R/M1_r016"), &m_areaTr->Get<Animator>("R/M1_r017")};
  m_path = Attach<PathProxy>(root.Get("Path"));
  m_sandLayer = &root.Get("SandLayer").AddMissingComponent<SandLayerProxy>();
  // The rig keeps a reference to the sand layer, so the layer has to be found first.
  m_rig.emplace(m_areaTr->Get("Dummy007/Dummy001"), *m_sandLayer);
  // m_sandCount is what can still be sent, while the info keeps counting sand that is on the belt,
  // so both take the load.
  m_rig->onUnloaded.AddListener([this](float sand) {
    m_sandCount += sand;
    m_curAutoAreaInfo->AddSand(sand);
  });
}

void AutoAreaCtrlView::StartBattle() {
  // An area that is already bought sets its rig going here; one bought later does so in Unlocked.
  if (m_curAutoAreaInfo->IsUnlock()) Rig().FindSandDigPos();
}

void AutoAreaCtrlView::Recycle() {
  Rig().Recycle();
  m_sandLayer->Recycle();
  for (const AutoAreaProductView& lot : m_productViews) ObjectPool::Instance().Recycle(*lot.go);
  m_productViews.clear();
  m_arrivedSand = 0;
  // No look has the number 0, so the next ShowModel lays the model out in full.
  m_areaLv = 0;
  m_curProductTime = 0;
}

void AutoAreaCtrlView::Unlocked() {
  ShowModel(true);
  Rig().FindSandDigPos();
}

void AutoAreaCtrlView::Upgraded() {
  ShowModel(false);
  RefreshData();
}

void AutoAreaCtrlView::CheckTutorial() const { m_areaUI->SetActive(!TutorialMgr::InBaseTutorial()); }

void AutoAreaCtrlView::RefreshData() {
  m_maxCount = m_curAutoAreaInfo->GetValue(AutoAreaDataType::RigCapacity);
  Rig().RefreshData(*m_curAutoAreaInfo);
  m_productSandSpeed = 1 + m_curAutoAreaInfo->GetResearchProfit(ResearchSkillType::AutoAreaTeleportationSpeed);
  for (Animator* belt : m_animTrackList) belt->SetSpeed(m_productSandSpeed);
  m_txtUnlockCost->SetText(AcNumMgr::ACNum(m_curAutoAreaInfo->GetUnlockCost()));
}

void AutoAreaCtrlView::ShowModel(bool firstUnlock) {
  const int lowestLv = std::min(m_curAutoAreaInfo->GetLv(AutoAreaDataType::RigSpeed),
                                m_curAutoAreaInfo->GetLv(AutoAreaDataType::RigCapacity));
  // The lower level decides: 45 and 29 give look 1, 45 and 30 give look 2.
  const int level = lowestLv >= kSecondLookLv ? 2 : 1;
  // The new look is stored before the test. A purchase changes which nodes are active but not the
  // look, so firstUnlock has to get past the early return.
  if (std::exchange(m_areaLv, level) == level && !firstUnlock) return;

  const bool bought = m_curAutoAreaInfo->IsUnlock();
  GetNode().Get<Collider>("").SetEnabled(bought);
  m_areaTr->SetActive(bought);
  m_lockTr->SetActive(!bought);
  ShowOnly(m_rigModelLvList, level - 1);
  Rig().ShowModel(level);
}

void AutoAreaCtrlView::OnUpdate() {
  if (!m_curAutoAreaInfo->IsUnlock()) return;
  // The rig goes first, so that a load finished in this frame is in m_sandCount before a lot is
  // sent and the store is drawn.
  Rig().Update();
  SendLots();
  ShowStore();
  MoveLots();
}

void AutoAreaCtrlView::SendLots() {
  if (m_sandCount <= 0) return;
  // The clock stands still while the store is empty and restarts from 0 after a lot, so at most
  // one lot leaves in a frame. At belt speed 1 that is one every 0.25 seconds.
  m_curProductTime += Time::Delta() * m_productSandSpeed;
  if (m_curProductTime < kLotInterval) return;
  m_curProductTime = 0;
  m_sandCount = std::max(m_sandCount - kPerProductSandCount, 0.f);
  // From 30 the store goes to 20, 10 and 0, and the third lot, which empties it, closes the batch.
  m_productViews.push_back({&SpawnPooled("AutoArea", "Product", *m_sandParent), m_sandCount <= 0});
}

void AutoAreaCtrlView::ShowStore() const {
  // The next lot is drawn off gradually, so the store does not drop by ten at once when it leaves.
  const float leaving = kPerProductSandCount * Progress(m_curProductTime, kLotInterval);
  // With 20 in the store and half of a load of 100 poured, 70 is shown. When the load enters
  // m_sandCount the rig is no longer Unloading, so it is not counted twice.
  const float change = Rig().State() == RigState::Unloading ? Rig().PouredSand() : -leaving;
  m_totalBoxSand->SetProgress(Progress(m_sandCount + change, m_maxCount));
}

void AutoAreaCtrlView::MoveLots() {
  for (AutoAreaProductView& lot : m_productViews) {
    lot.curTime += Time::Delta() * m_productSandSpeed;
    SetPose(*lot.go, m_path->GetPoint(lot.curTime / kRideTime));
  }
  // All lots gain the same time in a frame and new ones join at the back, so the loop can stop at
  // the first that is still riding. The pop comes after Arrive, which reads the lot by reference.
  for (; !m_productViews.empty() && m_productViews.front().curTime >= kRideTime; m_productViews.pop_front()) {
    Arrive(m_productViews.front());
  }
}

void AutoAreaCtrlView::Arrive(const AutoAreaProductView& lot) {
  ObjectPool::Instance().Recycle(*lot.go, false);
  // The store gives up a batch in the frame in which the machine takes it, so a batch that is cut short stays in the
  // store and is sent again.
  m_arrivedSand += kPerProductSandCount;
  // For a batch of three lots, m_arrivedSand goes 10, 20, 30; the last lot then resets it to 0,
  // takes 30 from the info and hands 30 to the machine.
  if (lot.isLast) {
    const int batch = std::exchange(m_arrivedSand, 0);
    m_curAutoAreaInfo->AddSand(static_cast<float>(-batch));
    MachineCtrl::Instance().AutoAreaAddSand(batch);
  } else {
    MachineCtrl::Instance().AutoAreaLotArrived();
  }
  m_psProductSand->Feed();
}

}  // namespace pebblor
