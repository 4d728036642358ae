/*
 * Turns messages about production, upgrades, research and orders into calls on the machine area's
 * view, and gives other scene code a few ways to reach that view. The message handlers need the
 * view to exist, while the public methods that use it do nothing or return null without one.
 */
#include "scene/production/MachineCtrl.h"

#include "model/boosts/ADUpMgr.h"
#include "model/orders/OrderMgr.h"
#include "scene/production/machine/ForkliftView.h"
#include "scene/production/machine/MachineCtrlView.h"
#include "scene/production/machine/MachineView.h"

namespace pebblor {

AreaView& MachineCtrl::SpawnModel() {
  return AddView<WaterMachineCtrlView>(SpawnWorldModel("Machine", "Machine", GetNode()));
}

void MachineCtrl::InitMsg() {
  const auto refresh = [this] { m_ctrlView->RefreshMachine(false); };
  m_listeners.Add(SendType::ProductItem, [this](int station, int line) { m_ctrlView->ProductItem(station, line); });
  m_listeners.Add(SendType::MachineUpgrade, refresh);
  m_listeners.Add(SendType::OfficeUpgrade, refresh);
  m_listeners.Add(SendType::ResearchUnlock, [this] { TellForklifts(&ForkliftView::RefreshResearchView); });
  m_listeners.Add(SendType::TotalSpeedUp, refresh);
  m_listeners.Add(SendType::AcceptOrder, [this] { TellForklifts(&ForkliftView::AcceptOrder); });
  m_listeners.Add(SendType::OrderCancel, [this] { TellForklifts(&ForkliftView::OrderCancel); });
  m_listeners.Add(SendType::OrderValueChange, this, &MachineCtrl::OrderStateChange);
  m_listeners.Add(SendType::OrderOutTime, this, &MachineCtrl::OrderStateChange);
  m_listeners.Add(SendType::AreaLvUp, [this](AreaType area) {
    // The message names the area that levelled up, and levels of other areas are ignored here.
    if (area == AreaType::Machine) m_ctrlView->RefreshMachine(true);
  });
}

float MachineCtrl::ExtarSpeedMul() {
  const ADUpMgr& boosts = ADUpMgr::Instance();
  return boosts.InTotalSpeedUp() ? boosts.TotalSpeedUpMul() : 0;
}

// Takes a pointer to a ForkliftView method, so that the research and order messages share one
// loop; an empty list is simply skipped.
void MachineCtrl::TellForklifts(void (ForkliftView::*step)()) const {
  for (ForkliftView* forklift : m_ctrlView->ForkliftList()) (forklift->*step)();
}

void MachineCtrl::OrderStateChange() {
  // A value change while the order is still Doing leaves the forklifts alone. In another state, as
  // when the time has run out, they get the same call as for a cancelled order.
  if (OrderMgr::Instance().CurOrder()->State() != OrderState::Doing) TellForklifts(&ForkliftView::OrderCancel);
}

void MachineCtrl::UnloadTruck(TruckView& truck) {
  if (m_ctrlView) m_ctrlView->UnloadTruck(truck);
}

void MachineCtrl::AutoAreaLotArrived() {
  if (m_ctrlView) m_ctrlView->AutoAreaLotArrived();
}

void MachineCtrl::AutoAreaAddSand(int batch) {
  if (m_ctrlView) m_ctrlView->AutoAreaAddSand(batch);
}

StationView* MachineCtrl::FindForkliftTarget() const { return m_ctrlView ? m_ctrlView->FindForkliftTarget() : nullptr; }

ForkliftView* MachineCtrl::GetFirstForklift() const { return m_ctrlView ? m_ctrlView->GetForklift(0) : nullptr; }

ForkliftView* MachineCtrl::GetLastForklift() const {
  // Three forklifts ask for index 2 and an empty list asks for -1, so GetForklift has to accept an
  // index outside the list.
  return m_ctrlView ? m_ctrlView->GetForklift(static_cast<int>(m_ctrlView->ForkliftList().size()) - 1) : nullptr;
}

Node* MachineCtrl::GetMachine() const {
  // A view may have no current machine, so both pointers are checked.
  const MachineView* machine = m_ctrlView ? m_ctrlView->CurMachine() : nullptr;
  return machine ? &machine->GetNode() : nullptr;
}

}  // namespace pebblor
