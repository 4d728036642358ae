/*
 * Collects the lanes below its node, then gives them to dredgers in turn.
 */
#include "scene/transport/sand/WaterSandCtrlView.h"

#include "scene/NodeQuery.h"
#include "scene/PathProxy.h"
#include "scene/WorldModel.h"
#include "scene/transport/sand/ShipExcavatorView.h"

namespace pebblor {

void WaterSandCtrlView::BindWorkplaces() {
  for (Node* lane : ChildrenNamed(GetNode(), "Path")) m_pathList.push_back(Attach<LinePathProxy>(*lane));
}

ExcavatorView& WaterSandCtrlView::SpawnExcavator() {
  auto& dredger = *Attach<ShipExcavatorView>(SpawnWorldModel("Excavator", "ShipExcavator", GetNode()), *this);
  // The length of the list picks the lane: with three lanes, lengths 0 to 2 get a path and 3 gets
  // none.
  const std::size_t lane = Excavators().size();
  if (lane < m_pathList.size()) dredger.SetPath(*m_pathList[lane]);
  return dredger;
}

}  // namespace pebblor
