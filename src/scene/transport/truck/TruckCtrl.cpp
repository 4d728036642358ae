/*
 * Passes upgrade, aircraft and research messages to the area's view, and gives callers its first
 * and last truck and its office. The view is looked up when a message or a question comes, not
 * when the listeners are added.
 */
#include "scene/transport/truck/TruckCtrl.h"

#include "scene/HelicopterProxy.h"
#include "scene/transport/truck/WaterShipCtrlView.h"

namespace pebblor {

AreaView& TruckCtrl::SpawnModel() {
  return AddView<WaterShipCtrlView>(SpawnWorldModel("Truck", "TruckCtrl", GetNode()));
}

void TruckCtrl::InitMsg() {
  for (const SendType type : {SendType::SandUpgrade, SendType::OfficeUpgrade, SendType::TotalSpeedUp}) {
    m_listeners.Add(type, [this] { m_ctrlView->RefreshTruck(); });
  }
  m_listeners.Add(SendType::ShowAircraft, [this] { m_ctrlView->Helicopter().Show(); });
  m_listeners.Add(SendType::HideAircraft, [this] { m_ctrlView->Helicopter().Hide(); });
  m_listeners.Add(SendType::ResearchUnlock, [this] { m_ctrlView->RefreshResearchView(); });
}

// Both tests are needed: the view can be null, and front() must not be called on an empty list.
TruckView* TruckCtrl::GetFirstTruck() const {
  return m_ctrlView && !m_ctrlView->Trucks().empty() ? m_ctrlView->Trucks().front() : nullptr;
}

TruckView* TruckCtrl::GetLastTruck() const {
  return m_ctrlView && !m_ctrlView->Trucks().empty() ? m_ctrlView->Trucks().back() : nullptr;
}

Node* TruckCtrl::GetOffice() const { return m_ctrlView ? &m_ctrlView->Center() : nullptr; }

}  // namespace pebblor
