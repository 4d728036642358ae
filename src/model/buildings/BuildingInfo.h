#pragma once

#include <map>
#include <string>

#include "framework/Saved.h"

namespace pebblor {

// A building site of a town. It is bought, then one order builds its road and one each of its buildings.
class BuildingInfo {
 public:
  enum Step { kLocked = -1, kBought, kRoadBuilt, kComplete };

  // Site 0 starts out bought.
  BuildingInfo(int worldID, int index);

  int Index() const { return m_index; }
  int BuildingStep() const { return m_buildingStep; }
  bool IsUnlock() const { return m_buildingStep >= kBought; }
  bool IsRoadUnlock() const { return m_buildingStep >= kRoadBuilt; }
  bool IsComplete() const { return m_buildingStep >= kComplete; }

  // In gold.
  double GetUnlockCost() const;
  bool CanUnlock() const;
  // The caller tests CanUnlock. An offer that waits is drawn again, for this site.
  void Unlock();
  void StepUp();

  // Asking also tells the site that it has such a building, so ask about all of them before any is completed.
  bool CheckBuildingComplete(int buildingID);
  // Completes the road while there is none; otherwise that building, and with the last one the site.
  void CompleteBuilding(int buildingID);

  // The share of the forklifts' estimated rate that an order for this site asks for.
  float OrderShare() const;

 private:
  Saved<bool>& CompleteFlag(int buildingID);

  int m_worldID;
  int m_index;
  Saved<int> m_buildingStep;
  std::map<int, Saved<bool>> m_completeFlags;
};

}  // namespace pebblor
