/*
 * Drives the current world's machine and does nothing, or returns 0, when there is none. Saving
 * and refreshing go through the machines of all worlds instead.
 */
#include "model/areas/machine/MachineMgr.h"

namespace pebblor {

void MachineMgr::Update() {
  if (MachineInfo* machine = CurInfo()) machine->Update();
}

void MachineMgr::AddSand(int count, bool sendMsg) {
  if (MachineInfo* machine = CurInfo()) machine->AddSand(count, sendMsg);
}

double MachineMgr::GetSecondIncome() const {
  const MachineInfo* machine = CurInfo();
  return machine ? machine->GetSecondIncome() : 0;
}

void MachineMgr::SaveData() const {
  for (const MachineInfo& machine : Infos()) machine.SaveData();
}

void MachineMgr::InitMsg() {
  AreaMgr::InitMsg();
  m_listeners.Add(SendType::MachineUpgrade, this, &MachineMgr::MachineUpgrade);
  FollowBoost(ADUpType::ForkliftUp, m_forkliftSpeedUp);
}

void MachineMgr::WorldChange() {
  // Drops a partly run cycle, so its time does not carry over.
  if (MachineInfo* machine = CurInfo()) machine->RestartCycle();
  AreaMgr::WorldChange();
}

void MachineMgr::MachineUpgrade() {
  // Machines work from copies of their speed and capacity, which would stay at the old level
  // without this.
  for (MachineInfo& machine : Infos()) machine.RefreshData();
}

}  // namespace pebblor
