#pragma once

#include "framework/Saved.h"

namespace pebblor {

class MachineInfo;

// A product station: the pile at the end of a conveyor, where forklifts load.
class StationInfo {
 public:
  StationInfo(const MachineInfo& machine, int index);

  int Index() const { return m_index; }
  int CurItemCount() const { return m_curItemCount; }
  int MaxCount() const { return m_maxCount; }

  // Capacity is tested before adding, so a station can end one batch above it. A full one still sends ProductItem.
  void AddItem(int count);
  // Takes bricks away, down to none.
  void ReduceWine(int count);

  // Reads the capacity again.
  void RefreshData();
  void SaveData() const { m_curItemCount.Save(); }

 private:
  static constexpr int kDefaultCapacity = 20;
  static constexpr int kMaxLines = 3;

  const MachineInfo& m_machine;
  int m_index;
  Saved<int> m_curItemCount;
  int m_maxCount = kDefaultCapacity;
  // The conveyor line of the next batch.
  int m_curBrick = 0;
};

}  // namespace pebblor
