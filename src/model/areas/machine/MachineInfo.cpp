/*
 * Turns sand into bricks in timed cycles. Update gathers time scaled by m_speedProfit, and at the
 * end of a cycle Produce serves the stations in index order. The speed and the stations'
 * capacities are copies of the stats, so RefreshData has to follow an upgrade. Each station refers
 * back to this machine, which must therefore stay at its address.
 */
#include "model/areas/machine/MachineInfo.h"

#include <cmath>

#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/areas/machine/RefMachine.h"
#include "model/areas/office/OfficeMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/core/Time.h"

namespace pebblor {
namespace {

// Seconds at a production speed of 1.
constexpr float kCycleTime = 2;
constexpr float kBaseProductSpeed = 1.8f;
// Seconds that the estimate gives a forklift's trip.
constexpr float kForkliftTime = 20;

float OfficeValue(OfficeDataType stat) {
  const BaseDataInfo* record = OfficeMgr::Instance().GetData(stat);
  return record ? record->GetValue() : 0;
}

}  // namespace

MachineInfo::MachineInfo(int worldID)
    : AreaInfo(kType, worldID, RefMachine::Rows()), m_sandCount(LoadCount(GetSaveKey("MachineSandCount"))) {
  // No station exists yet, so this sets only the speed; each station reads its capacity as it is
  // built.
  RefreshData();
  for (int i = 0; i < TopLv(MachineDataType::MachineLv); ++i) m_stationList.emplace_back(*this, i);
}

void MachineInfo::AddSand(int count, bool sendMsg) {
  m_sandCount.SetUnsaved(AddToCount(m_sandCount, count));
  if (sendMsg) Send::SendMsg(SendType::SandChange);
}

StationInfo* MachineInfo::GetStation(int id) {
  return id >= 0 && id < std::ssize(m_stationList) ? &m_stationList[id] : nullptr;
}

// A stat of 0 gives 1.8, a cycle of about 1.11 s; a stat of 0.5 gives 2.7, about 0.74 s.
float MachineInfo::GetProductSpeed() const { return (GetValue(MachineDataType::ProductSpeed) + 1) * kBaseProductSpeed; }

// Counts one brick for each station and cycle although two are made, as not all of them are sold.
double MachineInfo::GetSecondIncome() const {
  const double price = OfficeValue(OfficeDataType::BrickPrice);
  // At a price of 10, level 3 and speed 1.8 this is 10 * 3 / (2 / 1.8) = 27 gold a second.
  return price * GetLv(MachineDataType::MachineLv) / (kCycleTime / m_speedProfit);
}

float MachineInfo::GetSecondBrick() const {
  // Only whole forklifts count: 2.6 of them carrying 10 each make a load of 20. With an office
  // speed of 0.2 the result is 20 * 2 / (20 * 0.8) = 2.5 bricks a second.
  const float load = std::trunc(GetValue(MachineDataType::ForkliftCount)) * GetValue(MachineDataType::ForkliftCapacity);
  return load * 2 / (kForkliftTime * (1 - OfficeValue(OfficeDataType::ForkliftSpeed)));
}

void MachineInfo::Update() {
  if (TutorialMgr::CurState() == BaseTutorialState::TruckUnload || TutorialMgr::CantMove(true)) return;
  // The clock stops without sand for one batch and keeps its time, so the cycle goes on from there
  // when sand arrives.
  if (SandCount() < kPerProductBrickCount) return;

  m_curTime += Time::Delta() * m_speedProfit;
  // The clock runs on while CanProduct is false, so a batch that is due comes out as soon as it is
  // allowed.
  if (m_curTime < kCycleTime || !TutorialMgr::CanProduct()) return;
  RestartCycle();
  Produce();
}

// A full station uses its share of the sand all the same.
void MachineInfo::Produce() {
  for (StationInfo& station : m_stationList) {
    // Low stations come first: at level 3 with 5 sand, stations 0 and 1 take 2 each and 1 is left
    // over.
    if (station.Index() >= GetLv(MachineDataType::MachineLv) || SandCount() < kPerProductBrickCount) break;
    station.AddItem(kPerProductBrickCount);
    AddSand(-kPerProductBrickCount, true);
  }
}

void MachineInfo::RefreshData() {
  m_speedProfit = GetProductSpeed();
  for (StationInfo& station : m_stationList) station.RefreshData();
}

void MachineInfo::SaveData() const {
  if (TutorialMgr::InBaseTutorial()) return;
  m_sandCount.Save();
  for (const StationInfo& station : m_stationList) station.SaveData();
}

}  // namespace pebblor
