/*
 * Ties a site's road, houses, supplies and greenery to its saved state. The constructor builds the
 * parts from the node's children, and SetInfo then supplies the info and order that the rest
 * dereferences. Completion is copied from the info by ReadCompletion, so the view changes only
 * when SetInfo or ShowCompletion asks for it.
 */
#include "scene/production/town/BuildingArea.h"

#include <algorithm>

#include "model/buildings/BuildingInfo.h"
#include "model/orders/OrderInfo.h"
#include "platform/content/Props.h"
#include "platform/core/Node.h"
#include "platform/motion/Tween.h"
#include "scene/production/town/AreaBuilding.h"
#include "scene/production/town/AreaRoad.h"

namespace pebblor {
namespace {

constexpr float kSproutDepth = 5;
constexpr float kSproutTime = 0.5f;

void Sprout(Node& plants) {
  const Vec3 position = plants.LocalPosition();
  // The plants start at y -5 and rise to 0, whatever height they had before.
  plants.SetLocalPosition({position.x, -kSproutDepth, position.z});
  Tween::LocalMoveY(plants, 0, kSproutTime);
}

}  // namespace

BuildingArea::BuildingArea(Node& tr) : m_tr(tr), m_grassTr(tr.Get("Grass")), m_treeTr(tr.Get("Tree")) {
  ShowGreenery(false);
  for (Node& child : tr.Children()) {
    if (child.Name() == "Road" && child.ChildCount() > 0) {
      m_roadView = std::make_unique<AreaRoad>(*this, child);
    } else if (child.Name().starts_with("B_")) {
      // With a road the houses are numbered from 1, without one from 0. The road has to come
      // before the houses among the children, or the count starts at 0 all the same.
      const int index = static_cast<int>(m_buildingList.size()) + (m_roadView ? 1 : 0);
      m_buildingList.push_back(std::make_unique<AreaBuilding>(*this, child, index));
    }
  }
  for (Node& plot : tr.Get("Supplies").Children()) {
    const auto house =
        std::ranges::find(m_buildingList, plot.Name(), [](const auto& house) { return house->Tr().Name(); });
    if (house == m_buildingList.end()) throw ContentError(plot.Path() + ": the site has no house of that name");
    // The plain pointer stays valid because the list owns each house through a unique_ptr.
    m_supplies.emplace_back(&plot, house->get());
  }
}

void BuildingArea::SetInfo(BuildingInfo& info, const OrderInfo& order) {
  m_info = &info;
  m_order = &order;
  // A site without a road has no road order to move it past this step. It must happen before
  // ReadCompletion, which reads the result.
  if (!m_roadView && info.BuildingStep() == BuildingInfo::kBought) info.StepUp();
  ReadCompletion();
  ShowGreenery(info.IsComplete());
  RefreshBuildingModel();
}

void BuildingArea::Recycle() {
  if (m_roadView) m_roadView->Recycle();
  for (const auto& house : m_buildingList) house->Recycle();
}

BaseAreaBuilding* BuildingArea::GetBuilding(int orderBuildingID) const {
  if (m_roadView && !m_isRoadBuilt) return m_roadView.get();
  for (const auto& house : m_buildingList) {
    if (house->Index() == orderBuildingID) return house.get();
  }
  return nullptr;
}

BaseAreaBuilding* BuildingArea::OrderBuilding() const { return GetBuilding(m_order->OrderBuildingID()); }

const Node& BuildingArea::Center() const {
  const BaseAreaBuilding* building = OrderBuilding();
  return building ? building->Tr() : m_tr;
}

Vec3 BuildingArea::GetCenterPos() const { return Center().Position(); }

Vec3 BuildingArea::GetBrickPoint() const {
  const BaseAreaBuilding* building = OrderBuilding();
  return building ? building->GetBrickPoint() : m_tr.Position();
}

void BuildingArea::RefreshBuildingModel() {
  if (m_roadView) m_roadView->RefreshBuildingModel();
  for (const auto& house : m_buildingList) house->RefreshBuildingModel();
  RefreshLand();
}

void BuildingArea::ShowCompletion() {
  // The order of these three steps matters. Once ReadCompletion marks the road as built,
  // GetBuilding no longer returns it, so the building is looked up first. RecycleBuilding comes
  // after, so that a finished road knows it is complete and keeps its pieces.
  BaseAreaBuilding* building = OrderBuilding();
  ReadCompletion();
  if (building) building->RecycleBuilding();
  RefreshBuildingModel();
  if (!m_info->IsComplete()) return;
  ShowGreenery(true);
  Sprout(m_grassTr);
  Sprout(m_treeTr);
}

void BuildingArea::RecycleBuilding() {
  if (BaseAreaBuilding* building = OrderBuilding()) building->RecycleBuilding();
  RefreshBuildingModel();
}

void BuildingArea::ReadCompletion() {
  m_isRoadBuilt = m_info->IsRoadUnlock();
  if (m_roadView) m_roadView->SetComplete(m_isRoadBuilt);
  for (const auto& house : m_buildingList) house->SetComplete(m_info->CheckBuildingComplete(house->Index()));
}

void BuildingArea::RefreshLand() {
  const bool bought = m_info->IsUnlock();
  m_tr.Get("Wild").SetActive(!bought);
  m_tr.Get("Cleared").SetActive(bought && !m_info->IsComplete());
  // An idle order still names its last building, so the id counts only while an order is under
  // way. Null matches no house, which leaves the supplies on all the unbuilt plots.
  const BaseAreaBuilding* begun = m_order->State() == OrderState::Idle ? nullptr : OrderBuilding();
  for (const auto& [plot, house] : m_supplies) plot->SetActive(bought && !house->IsComplete() && house != begun);
}

void BuildingArea::ShowGreenery(bool shown) {
  m_grassTr.SetActive(shown);
  m_treeTr.SetActive(shown);
}

}  // namespace pebblor
