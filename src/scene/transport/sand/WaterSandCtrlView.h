#pragma once

#include <span>

#include "scene/transport/sand/SandCtrlView.h"

namespace pebblor {

class LinePathProxy;

// A water world's sand area. It has no piles and no refill ship, but a lane for each dredger: the children with "Path"
// in their names. A dredger beyond their number lies idle.
class WaterSandCtrlView : public SandCtrlView {
 public:
  std::span<LinePathProxy* const> Lanes() const { return m_pathList; }

 private:
  void BindWorkplaces() override;
  ExcavatorView& SpawnExcavator() override;

  std::vector<LinePathProxy*> m_pathList;
};

}  // namespace pebblor
