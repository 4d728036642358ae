/*
 * Runs the machine area's show from sand to bricks. A truck gets the crane or waits its turn, and
 * the crane's animation events lift its box, pour, store the sand and let the truck go. The pour
 * starts the presses, which go on stroke by stroke until m_sandCount is too low for another brick.
 * Finished bricks are passed to the stations, where forklifts look for their loads. RefreshMachine
 * fits models, stations, entrances and forklifts to the present levels.
 */
#include "scene/production/machine/MachineCtrlView.h"

#include <algorithm>

#include "framework/Util.h"
#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Time.h"
#include "platform/motion/Animator.h"
#include "scene/CameraCtrl.h"
#include "scene/NodeQuery.h"
#include "scene/UpgradeUnlockUI.h"
#include "scene/WorldModel.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/machine/ForkliftView.h"
#include "scene/production/machine/MachineAnimEvents.h"
#include "scene/production/machine/MachineEntranceView.h"
#include "scene/production/machine/MachineView.h"
#include "scene/production/machine/StationView.h"
#include "scene/transport/truck/TruckView.h"

namespace pebblor {
namespace {

constexpr int kSandPerBrick = MachineInfo::kPerProductBrickCount;
constexpr float kConveyorSpeed = 2.5f;
constexpr float kCraneSpeed = 2.5f;
// In the crane's own time: the pour of an empty box and of a full one.
constexpr float kMinUnloadTime = 0.1f;
constexpr float kDefaultUnloadTime = 4;

constexpr Vec3 kMachineUnlockUIOffset{-0.55f, 1.4f, -0.2f};
constexpr Vec3 kForkliftUnlockUIOffset{-0.36f, 1.425f, -0.5f};

}  // namespace

void MachineCtrlView::Init() {
  m_curMachineInfo = MachineMgr::Instance().CurInfo();
  if (!IsBound()) {
    BindCrane();
    BindLines();
    BindYard();
    BindArea(AreaType::Machine);
  }
  // Has to come before the presses start, because StartSpawnBrick runs as many entrances as the
  // m_machineLv set in here.
  RefreshMachine(true);
  m_sandCount = m_curMachineInfo->SandCount();
  if (m_sandCount > kSandPerBrick) StartSpawnBrick();
}

void MachineCtrlView::BindCrane() {
  Util::Bind(GetNode(), m_animCrane, "M_02_05/M_03");
  Node& crane = m_animCrane->GetNode();
  crane.AddMissingComponent<ProduceAnimEvent>().eventAction = [this](ProductAnimType type) { AnimatorEvent(type); };
  Util::Bind(crane, m_craneDummy, "Dummy001/Dummy002/Dummy003");
  m_sand = SandLoad::InCargoBox(m_craneDummy->Get("car03_Sand (1)"));
}

void MachineCtrlView::BindLines() {
  Node& models = GetNode().Get("Models");
  for (Node& model : models.Children()) m_machineList.push_back(Attach<MachineView>(model, *this));
  for (Animator* animator : models.GetComponentsInChildren<Animator>()) {
    if (animator->GetNode().Name().find("M1_r") != std::string::npos) animator->SetSpeed(kConveyorSpeed);
  }
  m_machineUnlockUI = Attach<UpgradeUnlockUI>(GetNode().Get("Unlock"));

  for (Node& station : GetNode().Get("Stations").Children()) {
    m_stationList.push_back(Attach<StationView>(station, *this, station.SiblingIndex(), kConveyorSpeed));
  }
  for (Node& entrance : GetNode().Get("Entrance").Children()) {
    m_entranceList.push_back(Attach<MachineEntranceView>(entrance, entrance.SiblingIndex(), kConveyorSpeed));
  }
}

void MachineCtrlView::BindYard() {
  Util::Bind(GetNode(), m_forkliftPoint, "Carline");
  m_forkliftLineList = ChildrenNamed(*m_forkliftPoint, "Carline");
  m_forkliftUnlockUI = Attach<UpgradeUnlockUI>(m_forkliftPoint->Get("Unlock"));
}

void MachineCtrlView::Recycle() {
  for (MachineView* machine : m_machineList) machine->Recycle();
  for (StationView* station : m_stationList) station->Recycle();
  for (MachineEntranceView* entrance : m_entranceList) entrance->Recycle();
  m_inSpawnBrick = false;

  m_waitTruckList.clear();
  m_targetTruck = nullptr;
  m_animCrane->Reset();
  m_curUnloadTime = m_maxUnloadTime = 0;

  // Forklifts were spawned, so they go back to the pool and RefreshForklift spawns new ones.
  // Machines, stations and entrances belong to the model and stay in their lists.
  for (ForkliftView* forklift : m_forkliftList) forklift->Recycle();
  m_forkliftList.clear();
}

void MachineCtrlView::RefreshMachine(bool init) {
  const float research = m_curMachineInfo->GetResearchProfit(ResearchSkillType::CraneSpeed);
  // Research scales the base speed and the extra is added unscaled: with research 0.2 and an extra
  // of 0.5 it is 1.2 * 2.5 + 0.5 = 3.5.
  m_animCrane->SetSpeed((1 + research) * kCraneSpeed + MachineCtrl::ExtarSpeedMul());
  // Goes first, since it sets the m_machineLv that the entrances are given below.
  RefreshModel(init);
  RefreshForklift(init);
  for (StationView* station : m_stationList) station->RefreshData(init);
  for (MachineEntranceView* entrance : m_entranceList) entrance->RefreshData(m_machineLv);
}

// Levels count from 1: level 3 shows the model at index 2 and the stations 0, 1 and 2. The unlock
// sign is placed anew on `init` or a change of level, while the speed, which can change without
// one, is passed on in either case.
void MachineCtrlView::RefreshModel(bool init) {
  if (!m_curMachineInfo->GetData(MachineDataType::MachineLv)) return;
  BaseDataInfo& record = *m_curMachineInfo->GetData(MachineDataType::MachineLv);
  const int level = record.Lv();
  for (int i = 0; i < std::ssize(m_machineList); ++i) {
    m_machineList[i]->GetNode().SetActive(i + 1 == level);
    if (i + 1 == level) m_curMachine = m_machineList[i];
  }
  for (int i = 0; i < std::ssize(m_stationList); ++i) m_stationList[i]->GetNode().SetActive(i < level);

  if (init || level != m_machineLv) {
    m_machineLv = level;
    if (const Node* nextPlot = m_curMachine ? m_curMachine->GetNode().Find("line_bg") : nullptr) {
      m_machineUnlockUI->Show(record, nextPlot->Position() + kMachineUnlockUIOffset);
    } else {
      m_machineUnlockUI->Hide();
    }
  }
  if (m_curMachine) m_curMachine->RefreshSpeed(m_curMachineInfo->GetProductSpeed());
}

void MachineCtrlView::RefreshForklift(bool init) {
  if (!m_curMachineInfo->GetData(MachineDataType::ForkliftCount)) return;
  BaseDataInfo& record = *m_curMachineInfo->GetData(MachineDataType::ForkliftCount);
  const int lines = static_cast<int>(m_forkliftLineList.size());
  // One more than is owned, as the placeholder, unless the limit or the number of lines is lower.
  // Owning 2 of 5 with 6 lines gives 3, the third a placeholder; owning all 5 gives 5 and no
  // placeholder.
  const int count = std::min({record.Lv() + 1, record.MaxLv(), lines});
  for (int i = 0; i < count; ++i) {
    if (i == std::ssize(m_forkliftList)) SpawnForklift();
    // Set before RefreshData, which shows trails on a working forklift but not on a placeholder.
    m_forkliftList[i]->SetIsModel(i >= record.Lv());
    m_forkliftList[i]->RefreshData();
  }
  if (!init && record.Lv() == m_forkliftLv) return;

  m_forkliftLv = record.Lv();
  ShowFirst(m_forkliftLineList, count);
  if (count > 0) {
    m_forkliftUnlockUI->Show(record, m_forkliftLineList[count - 1]->Position() + kForkliftUnlockUIOffset);
  } else {
    m_forkliftUnlockUI->Hide();
  }
}

void MachineCtrlView::SpawnForklift() {
  auto* forklift = Attach<ForkliftView>(SpawnWorldModel("Forklift", "Car", *m_forkliftPoint));
  // The list's size is the index of this forklift's line, as it is added only afterwards.
  forklift->SetSpawn(m_forkliftLineList[m_forkliftList.size()]->Position());
  m_forkliftList.push_back(forklift);
}

// The crane takes one truck at a time. Others queue in order of arrival until ReleaseTruck calls
// this again.
void MachineCtrlView::UnloadTruck(TruckView& truck) {
  if (m_targetTruck) {
    m_waitTruckList.push_back(&truck);
    return;
  }
  m_targetTruck = &truck;
  m_animCrane->SetTrigger(UnloadTrigger());
}

// The handlers count on this order: LiftBox sets the fullness by which StartPour times the pour,
// and StoreSand needs the truck that ReleaseTruck lets go.
void MachineCtrlView::AnimatorEvent(ProductAnimType type) {
  switch (type) {
    case ProductAnimType::Unload:
      return LiftBox();
    case ProductAnimType::SpawnSand:
      return StartPour();
    case ProductAnimType::StopSpawn:
      return StoreSand();
    case ProductAnimType::EndUnload:
      return ReleaseTruck();
  }
}

void MachineCtrlView::LiftBox() {
  if (m_targetTruck) m_targetTruck->ShowBox(false);
  m_sandProgress = m_targetTruck ? m_targetTruck->GetProgress() : 0;
  m_sand.Show(m_sandProgress);
  if (TutorialMgr::CurState() != BaseTutorialState::TruckTransport) return;
  Screens::Instance().NextGuideHint();
  CameraCtrl::Instance().LookAtTarget(m_craneDummy, TutorialMgr::kVehicleView);
}

void MachineCtrlView::StartPour() {
  // A half-full box pours for 4 * 0.5 = 2, and one at 0.01 for the least, 0.1. That least also
  // keeps the time above 0, which OnUpdate takes as not pouring.
  m_maxUnloadTime = std::clamp(kDefaultUnloadTime * m_sandProgress, kMinUnloadTime, kDefaultUnloadTime);
  // Counted now so that the presses can run during the pour; the store gets the sand in StoreSand.
  if (m_targetTruck) m_sandCount = AddToCount(m_sandCount, m_targetTruck->CurSandCount());
  StartSpawnBrick();
}

void MachineCtrlView::OnUpdate() {
  if (m_maxUnloadTime <= 0) return;
  // At a crane speed of 2.5 a full box, which takes 4 in this time, is empty after 1.6 real
  // seconds.
  m_curUnloadTime += Time::Delta() * m_animCrane->Speed();
  m_sand.Show(m_sandProgress * (1 - m_curUnloadTime / m_maxUnloadTime));
  if (m_curUnloadTime < m_maxUnloadTime) return;
  // Both go back to 0, so that the trigger is sent once for a pour.
  m_curUnloadTime = m_maxUnloadTime = 0;
  m_animCrane->SetTrigger("Stop");
}

// The store has to be given the sand before ClearSand empties the truck. Reading the count back
// then replaces the figure with which StartPour ran ahead.
void MachineCtrlView::StoreSand() {
  if (m_targetTruck) {
    MachineMgr::Instance().AddSand(m_targetTruck->CurSandCount(), true);
    m_targetTruck->ClearSand();
  }
  m_sandCount = m_curMachineInfo->SandCount();
}

void MachineCtrlView::ReleaseTruck() {
  if (m_targetTruck) {
    m_targetTruck->ShowBox(true);
    m_targetTruck->NextState();
  }
  // Cleared before the next truck is taken, or UnloadTruck would put that one back in the queue.
  m_targetTruck = nullptr;
  if (m_waitTruckList.empty()) return;
  UnloadTruck(*m_waitTruckList.front());
  m_waitTruckList.pop_front();
}

void MachineCtrlView::AutoAreaLotArrived() { ShowPsSand(true); }

// Works without the crane: the batch goes straight to the store, and the presses' count is read
// back from it.
void MachineCtrlView::AutoAreaAddSand(int batch) {
  MachineMgr::Instance().AddSand(batch, false);
  m_sandCount = m_curMachineInfo->SandCount();
  StartSpawnBrick();
}

void MachineCtrlView::StartSpawnBrick() {
  m_inSpawnBrick = true;
  for (MachineEntranceView* entrance : m_entranceList | std::views::take(m_machineLv)) entrance->SpawnModel();
  ShowPsSand(true);
}

// Entrances in production use one brick's sand a stroke, in list order. With sand for two bricks
// and three entrances running, the first two press, the third gets none, and the presses stop.
void MachineCtrlView::ProductBaseBrick() {
  for (MachineEntranceView* entrance : m_entranceList | std::views::take(m_machineLv)) {
    if (m_sandCount < kSandPerBrick) break;
    if (!entrance->InProduct()) continue;
    entrance->ProductBaseBrick();
    m_sandCount -= kSandPerBrick;
  }
  if (m_sandCount < kSandPerBrick && m_inSpawnBrick) StopSpawnBrick();
}

void MachineCtrlView::StopSpawnBrick() {
  m_inSpawnBrick = false;
  for (MachineEntranceView* entrance : m_entranceList) entrance->RecycleModel();
  ShowPsSand(false);
}

void MachineCtrlView::ShowPsSand(bool show) {
  if (m_curMachine) m_curMachine->ShowPsSand(show);
}

void MachineCtrlView::ProductItem(int stationID, int lineID) {
  if (stationID < std::ssize(m_stationList)) m_stationList[stationID]->ProductItem(lineID);
}

StationView* MachineCtrlView::FindForkliftTarget() const { return DrawReadyStation(m_stationList); }

ForkliftView* MachineCtrlView::GetForklift(int index) const {
  if (index < 0 || index >= std::ssize(m_forkliftList)) return nullptr;
  // A placeholder at index 2 gives the forklift at 1; one at index 0 steps to -1 and so gives
  // null.
  return m_forkliftList[index]->IsModel() ? GetForklift(index - 1) : m_forkliftList[index];
}

std::vector<ForkliftView*> MachineCtrlView::GetCanUseForklift() const {
  // A copy, so that the area's own list keeps its placeholder.
  std::vector<ForkliftView*> working = m_forkliftList;
  std::erase_if(working, [](const ForkliftView* forklift) { return forklift->IsModel(); });
  return working;
}

}  // namespace pebblor
