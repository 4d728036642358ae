#pragma once

#include "platform/base/Math.h"

namespace pebblor {

class BuildingView;
class Node;

// A place where a forklift unloads. The points form a fixed pattern round whichever house is being built.
class BuildingPoint {
 public:
  BuildingPoint(const BuildingView& buildingView, const Node& tr) : m_buildingView(&buildingView), m_tr(&tr) {}

  // While a road is being built, every point is where its next brick goes.
  Vec3 GetPos() const;

  bool InUse() const { return m_inUse; }
  void SetInUse(bool inUse) { m_inUse = inUse; }

 private:
  const BuildingView* m_buildingView;
  const Node* m_tr;
  bool m_inUse = false;
};

}  // namespace pebblor
