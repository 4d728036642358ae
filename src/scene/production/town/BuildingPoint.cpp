/*
 * Gives the town's own point when no site is open, the brick's landing place during roadwork, and
 * otherwise the point's local offset from the site's centre.
 */
#include "scene/production/town/BuildingPoint.h"

#include "platform/core/Node.h"
#include "scene/production/town/BuildingView.h"

namespace pebblor {

Vec3 BuildingPoint::GetPos() const {
  const BuildingArea* area = m_buildingView->CurArea();
  if (!area) return m_tr->Position();
  return area->IsRoadBuilt() ? area->GetCenterPos() + m_tr->LocalPosition() : area->GetBrickPoint();
}

}  // namespace pebblor
