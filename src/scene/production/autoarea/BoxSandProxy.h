#pragma once

#include "framework/PointData.h"

namespace pebblor {

// The sand in a box, whose local placement follows how full the box is.
//
//   BoxSandProxy = { minPos = 0, minScale = 1, maxPos = 0, maxScale = 1 }
class BoxSandProxy : public Component {
 public:
  // Clamped to 0..1.
  void SetProgress(float progress) const;

 private:
  void Load(const Props& props) override;

  PointData m_min;
  PointData m_max;
};

}  // namespace pebblor
