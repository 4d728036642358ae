#include "scene/transport/sand/WaterSandCtrlView.h"

#include "scene/PathProxy.h"
#include "scene/WorldModel.h"
#include "scene/transport/sand/ShipExcavatorView.h"

namespace pebblor {

void WaterSandCtrlView::BindWorkplaces() {
  for (Node& child : GetNode().Children()) {
    if (child.Name().find("Path") == std::string::npos) continue;
    m_pathList.push_back(&child.AddMissingComponent<LinePathProxy>());
    m_pathList.back()->Init();
  }
}

ExcavatorView& WaterSandCtrlView::SpawnExcavator() {
  auto& dredger = SpawnWorldModel("Excavator", "ShipExcavator", GetNode()).AddMissingComponent<ShipExcavatorView>();
  dredger.Init(*this);
  const std::size_t lane = Excavators().size();
  if (lane < m_pathList.size()) dredger.SetPath(*m_pathList[lane]);
  return dredger;
}

}  // namespace pebblor
