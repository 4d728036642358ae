/*
 * Keeps a building's order sign in step with its state. At most one pooled sign is held, and
 * m_buildingUI is null when there is none.
 */
#include "scene/production/town/BaseAreaBuilding.h"

#include "framework/ObjectPool.h"
#include "model/orders/OrderInfo.h"
#include "scene/SceneScreens.h"
#include "scene/WorldModel.h"
#include "scene/production/town/BuildingArea.h"
#include "scene/production/town/OrderBuildingUI.h"

namespace pebblor {

void BaseAreaBuilding::RefreshUI() {
  if (!CanOrder() || m_area.Order().State() != OrderState::Idle) {
    RecycleSign();
    return;
  }
  if (!m_buildingUI) m_buildingUI = &SpawnPooled("Building", "OrderBuildingUI", m_tr);
  // The click action is set on each refresh, because a pooled sign may have served another
  // building before.
  m_buildingUI->AddMissingComponent<OrderBuildingUI>().SetClickAction(
      [this] { SceneScreens::Instance().OpenOrderWindow(this); });
}

void BaseAreaBuilding::Recycle() { RecycleSign(); }

void BaseAreaBuilding::RecycleSign() {
  if (m_buildingUI) ObjectPool::Instance().Recycle(*std::exchange(m_buildingUI, nullptr));
}

}  // namespace pebblor
