/*
 * Lays out the mining factory from its saved levels and keeps the queue of trucks waiting to be
 * loaded. Init binds the nodes once and picks the world's models each time, then StartBattle fills
 * the area through Refresh and RefreshBuilding. Refresh can be repeated after every upgrade,
 * because trucks and loaders are only added up to the number needed. Recycle empties those lists,
 * and the next Refresh spawns them anew.
 */
#include "scene/transport/mining/MiningFactoryCtrlView.h"

#include "framework/LocalAssetMgr.h"
#include "framework/SoundMgr.h"
#include "framework/Util.h"
#include "model/Screens.h"
#include "model/areas/mining/MiningFactoryMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "scene/NodeQuery.h"
#include "scene/PathProxy.h"
#include "scene/UpgradeUnlockUI.h"
#include "scene/WorldModel.h"
#include "scene/transport/mining/MiningFactoryExcavatorView.h"
#include "scene/transport/mining/MiningFactoryStationView.h"
#include "scene/transport/mining/MiningFactoryTruckView.h"

namespace pebblor {
namespace {

constexpr std::string_view kFolder = "MiningFactory";
constexpr float kQueueGap = 1;
constexpr Vec3 kUnlockUIOffset{-0.36f, 2, -0.5f};

}  // namespace

void MiningFactoryCtrlView::Init() {
  // Has to be set before Bind, which makes one ornament view for each building in the info.
  m_curInfo = MiningFactoryMgr::Instance().CurInfo();
  if (!IsBound()) Bind();
  const int modelID = WorldMgr::Instance().GetWorldModelID();
  // The view may come from the pool bound for another world, so ground, ornaments and variants are
  // chosen on every Init.
  for (const MiningFactoryStationView* station : m_stationList) station->RefreshGround(modelID);
  PickBuildingModels(modelID);
  ShowWorldVariants(GetNode());
}

void MiningFactoryCtrlView::Bind() {
  Node& root = GetNode();
  BindArea(AreaType::MiningFactory, "Center", "Area/Arrow");
  Util::Bind(root, m_areaTr, "Area");
  Util::Bind(root, m_lockTr, "Lock");
  m_lockTr->Get<Button>("Canvas/Image/Btn").onClick.AddListener([this] { OnUnlockClick(); });
  m_transportRoad = Attach<PathProxy>(root.Get("TransportSpline"));
  m_leaveRoad = Attach<PathProxy>(root.Get("LeaveSpline"));
  m_excavatorUnlockUI = Attach<UpgradeUnlockUI>(m_areaTr->Get("ExcavatorUnlockUI"));
  m_materConveyor = LocalAssetMgr::Load_Material("Material", "conveyor");

  m_modelList = ChildrenOf(m_areaTr->Get("MiningFactory/Model"));
  m_excavatorPointList = ChildrenOf(m_areaTr->Get("MiningFactory/CarPoints"));
  for (Node& station : m_areaTr->Get("MiningFactory/Stations").Children()) {
    // The sibling index is the station's number, and ProductItem uses that number as an index into
    // this list.
    m_stationList.push_back(Attach<MiningFactoryStationView>(station, station.SiblingIndex()));
  }
  // Signs are numbered from 1 with two digits, so the first building's is Unlock01.
  for (std::size_t number = 1; number <= m_curInfo->BuildingList().size(); ++number) {
    m_buildingList.push_back(
        std::make_unique<MiningFactoryBuildingView>(m_areaTr->Get(Format("Unlock{0:00}", number))));
  }
}

void MiningFactoryCtrlView::PickBuildingModels(int modelID) {
  const Node& all = m_areaTr->Get("MiningFactory/Miningbox");
  // Everything is hidden first, which also lets the next RefreshBuilding pop up what has been
  // bought.
  for (Node& model : all.Children()) model.SetActive(false);
  const std::vector<Node*> models = ChildrenNamed(all, Format("Miningbox{0:00}", modelID));
  for (std::size_t i = 0; i < m_buildingList.size(); ++i) {
    // Models pair with buildings by order, and at() throws if the world has fewer models than
    // buildings.
    m_buildingList[i]->SetData(m_curInfo->BuildingList()[i], *models.at(i));
  }
}

void MiningFactoryCtrlView::StartBattle() {
  Refresh(true);
  RefreshBuilding();
}

void MiningFactoryCtrlView::Recycle() {
  for (MiningFactoryStationView* station : m_stationList) station->Recycle();
  for (MiningFactoryTruckView* truck : m_truckList) truck->Recycle();
  for (MiningFactoryExcavatorView* excavator : m_excavatorList) excavator->Recycle();
  // Cleared once the views are recycled, so no pointer to a pooled truck or loader is kept.
  // Stations belong to the model and stay listed.
  m_truckList.clear();
  m_waitLoadTruckList.clear();
  m_excavatorList.clear();
}

void MiningFactoryCtrlView::Refresh(bool init) {
  const bool unlocked = m_curInfo->IsUnlock();
  m_areaTr->SetActive(unlocked);
  m_lockTr->SetActive(!unlocked);
  // A locked factory gets no trucks or loaders; the first Refresh after the unlock spawns them.
  if (!unlocked) return;

  const int level = m_curInfo->GetLv(MiningFactoryType::MachineLv);
  // Levels count from 1: at level 2 the model at index 1 shows, and stations 0 and 1 are active.
  RefreshModel(level);
  for (int i = 0; i < std::ssize(m_stationList); ++i) {
    m_stationList[i]->RefreshData(*m_curInfo, init);
    m_stationList[i]->GetNode().SetActive(i < level);
  }
  RefreshTruck();
  RefreshExcavator();
}

void MiningFactoryCtrlView::RefreshBuilding() {
  for (const auto& building : m_buildingList) building->Refresh();
}

void MiningFactoryCtrlView::RefreshModel(int level) {
  ShowOnly(m_modelList, level - 1);
  for (const Node* model : m_modelList) {
    for (const std::string_view part : {"Drill", "Mech"}) {
      for (const Node* steps : ChildrenNamed(model->Child(0), part)) ShowSpeedStep(ChildrenOf(*steps), *m_curInfo);
    }
  }
}

void MiningFactoryCtrlView::RefreshTruck() {
  // There is one truck for each loader bought. With 2 trucks and level 3, only index 2 is spawned.
  for (int i = std::ssize(m_truckList); i < m_curInfo->GetLv(MiningFactoryType::ExcavatorCount); ++i) {
    m_truckList.push_back(
        &SpawnPooled(kFolder, "Truck_Mining", GetNode()).AddMissingComponent<MiningFactoryTruckView>());
    m_truckList.back()->Spawn(*this, i);
  }
}

// One more loader than was bought stands parked, under the button that buys it.
void MiningFactoryCtrlView::RefreshExcavator() {
  BaseDataInfo* count = m_curInfo->GetData(MiningFactoryType::ExcavatorCount);
  if (!count) return;
  // At level 2 of 5 with 4 points, 3 loaders show: two that work, and a parked one at index 2 with
  // the button over it. At the top level the second limit leaves no extra one.
  const int shown = std::min({count->Lv() + 1, count->MaxLv(), static_cast<int>(m_excavatorPointList.size())});
  for (int i = std::ssize(m_excavatorList); i < shown; ++i) {
    Node& car = SpawnPooled(kFolder, "Mining_Car", GetNode());
    m_excavatorList.push_back(&car.AddMissingComponent<MiningFactoryExcavatorView>());
    m_excavatorList.back()->Spawn(*this, m_excavatorPointList[i]->Position());
  }
  // Set again for all of them, so that a purchase turns the parked loader into a working one
  // without a new spawn.
  for (int i = 0; i < shown; ++i) m_excavatorList[i]->SetModel(i >= count->Lv());
  ShowFirst(m_excavatorPointList, shown);

  if (count->IsMax() || shown == 0) {
    m_excavatorUnlockUI->Hide();
  } else {
    m_excavatorUnlockUI->Show(*count, m_excavatorPointList[shown - 1]->Position() + kUnlockUIOffset);
  }
}

void MiningFactoryCtrlView::ProductItem(int stationID) const {
  if (stationID < std::ssize(m_stationList)) m_stationList[stationID]->ProductItem();
}

MiningFactoryExcavatorView* MiningFactoryCtrlView::GetLastExcavator() const {
  // Searched from the back, where a parked loader stands and is skipped. With none bought the
  // result is null.
  for (MiningFactoryExcavatorView* excavator : m_excavatorList | std::views::reverse) {
    if (!excavator->IsModel()) return excavator;
  }
  return nullptr;
}

MiningFactoryStationView* MiningFactoryCtrlView::FindForkliftTarget() const { return DrawReadyStation(m_stationList); }

MiningFactoryTruckView* MiningFactoryCtrlView::FindWaitLoadTruck() const {
  // The first truck in the queue that can load, which need not be the one at its head.
  const auto found = std::ranges::find_if(m_waitLoadTruckList, &MiningFactoryTruckView::CanLoad);
  return found == m_waitLoadTruckList.end() ? nullptr : *found;
}

float MiningFactoryCtrlView::GetMaxWaitLoadDistance(const MiningFactoryTruckView& truck) const {
  const auto place = std::ranges::find(m_waitLoadTruckList, &truck);
  // Zero stands for no limit from the queue: the truck is at the head, or is not waiting at all.
  if (place == m_waitLoadTruckList.begin() || place == m_waitLoadTruckList.end()) return 0;
  const float ahead = (*std::prev(place))->MaxDis();
  // A truck ahead without a limit is taken to stop at the road's end. On a road of length 20 the
  // second truck gets 19, and if its MaxDis is then 19, the third gets 18.
  return (ahead > 0 ? ahead : m_transportRoad->TotalLength()) - kQueueGap;
}

void MiningFactoryCtrlView::OnUpdate() {
  // Moves by one whole texture a second. The remainder keeps the offset below 1, so 0.99 plus 0.02
  // gives 0.01 and the value never grows large enough to lose precision.
  m_curConveyorValue = std::fmod(m_curConveyorValue + Time::Delta(), 1.f);
  if (m_materConveyor) m_materConveyor->SetTextureOffset({0, m_curConveyorValue});
}

void MiningFactoryCtrlView::OnTap() {
  if (m_curInfo->IsUnlock()) AreaView::OnTap();
}

void MiningFactoryCtrlView::OnUnlockClick() {
  if (!m_curInfo->CanUnlock()) return Screens::Instance().ShowTip("Not much diamonds");
  SoundMgr::Instance().PlaySound("up");
  // The view is not refreshed here; the controller does that on MiningFactoryUnlock.
  m_curInfo->Unlock();
}

}  // namespace pebblor
