/*
 * Passes requests from the rest of the scene on to the area's view, and turns the upgrade and
 * speed-up messages into a refresh of the excavators' figures. The view pointer can be null, so
 * the forwarding calls test it first and then do nothing or yield null.
 */
#include "scene/transport/sand/SandCtrl.h"

#include "scene/transport/sand/ShipView.h"
#include "scene/transport/sand/WaterSandCtrlView.h"

namespace pebblor {

AreaView& SandCtrl::SpawnModel() { return AddView<WaterSandCtrlView>(SpawnWorldModel("Sand", "SandCtrl", GetNode())); }

void SandCtrl::InitMsg() {
  m_listeners.Add(SendType::SandUpgrade, [this] { m_ctrlView->RefreshExcavators(); });
  m_listeners.Add(SendType::TotalSpeedUp, [this] { m_ctrlView->RefreshExcavators(); });
}

void SandCtrl::SetShipWork() {
  if (m_ctrlView) m_ctrlView->SetShipWork();
}

ExcavatorView* SandCtrl::CanUseExcavator() { return m_ctrlView ? m_ctrlView->CanUseExcavator() : nullptr; }

// An area with no excavators yields null as well, because front() on an empty list is undefined.
ExcavatorView* SandCtrl::GetFirstExcavator() const {
  return m_ctrlView && !m_ctrlView->Excavators().empty() ? m_ctrlView->Excavators().front() : nullptr;
}

ExcavatorView* SandCtrl::GetLastExcavator() const {
  return m_ctrlView && !m_ctrlView->Excavators().empty() ? m_ctrlView->Excavators().back() : nullptr;
}

Node* SandCtrl::GetSand() const { return m_ctrlView ? &m_ctrlView->Center() : nullptr; }

Node* SandCtrl::GetShipLookTarget() const {
  return m_ctrlView && m_ctrlView->Ship() ? &m_ctrlView->Ship()->LookTarget() : nullptr;
}

}  // namespace pebblor
