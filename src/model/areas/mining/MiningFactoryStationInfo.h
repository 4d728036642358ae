#pragma once

#include "framework/Saved.h"

namespace pebblor {

// The box at the end of a gem line. It is never full.
class MiningFactoryStationInfo {
 public:
  MiningFactoryStationInfo(int worldID, int index);

  int Index() const { return m_index; }
  int CurGemCount() const { return m_curGemCount; }

  void AddItem();
  // Takes gems away, down to none.
  void ReduceItem(int count);
  void SaveData() const { m_curGemCount.Save(); }

 private:
  int m_index;
  Saved<int> m_curGemCount;
};

}  // namespace pebblor
