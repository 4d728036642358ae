/*
 * Keeps one station's pile of bricks and picks the conveyor line for each batch. The machine calls
 * AddItem once a cycle while it has sand.
 */
#include "model/areas/machine/StationInfo.h"

#include <algorithm>

#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/areas/machine/MachineInfo.h"
#include "platform/base/Format.h"

namespace pebblor {

StationInfo::StationInfo(const MachineInfo& machine, int index)
    : m_machine(machine),
      m_index(index),
      m_curItemCount(LoadCount(Format("{0}_Station_{1}_CurItemCount", machine.WorldID(), index))) {
  RefreshData();
}

void StationInfo::AddItem(int count) {
  if (CurItemCount() < m_maxCount) m_curItemCount.SetUnsaved(AddToCount(m_curItemCount, count));
  // Names the line of this batch, so it must be sent before the line moves on.
  Send::SendMsg(SendType::ProductItem, m_index, m_curBrick);
  const int lines = std::min(m_index + 1, kMaxLines);
  m_curBrick = (m_curBrick + 1) % lines;
}

void StationInfo::ReduceWine(int count) { m_curItemCount.SetUnsaved(AddToCount(m_curItemCount, -count)); }

void StationInfo::RefreshData() {
  if (const BaseDataInfo* capacity = m_machine.GetData(MachineDataType::StationCapacity)) {
    m_maxCount = static_cast<int>(capacity->GetValue());
  }
}

}  // namespace pebblor
