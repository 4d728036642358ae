/*
 * Passes the building steps of a site's road on to its RoadModelView, which stays on the road's
 * own node instead of coming from a pool.
 */
#include "scene/production/town/AreaRoad.h"

#include "model/buildings/BuildingInfo.h"
#include "scene/production/town/BuildingArea.h"
#include "scene/production/town/BuildingModelView.h"

namespace pebblor {

AreaRoad::AreaRoad(const BuildingArea& area, Node& tr)
    : BaseAreaBuilding(area, tr, 0), m_modelView(tr.AddMissingComponent<RoadModelView>()) {
  m_modelView.Init();
}

bool AreaRoad::CanOrder() const { return Area().Info().IsUnlock() && !IsComplete(); }

void AreaRoad::RefreshBuildingModel() {
  if (CanOrder()) m_modelView.ReadyToBuild();
  if (IsComplete()) m_modelView.RefreshPiece(1, 0);
  RefreshUI();
}

void AreaRoad::RefreshProgress(float progress, float delayTime) { m_modelView.RefreshPiece(progress, delayTime); }

Vec3 AreaRoad::GetBrickPoint() const { return m_modelView.GetLastBrickPos(); }

void AreaRoad::OutTimeBuilding() { m_modelView.BuildingOutTime(); }

void AreaRoad::RecycleBuilding() {
  // A laid road must survive this call. BuildingArea::ShowCompletion marks it complete first, so
  // CanOrder() is false by then and the pieces stay.
  if (!CanOrder()) return;
  m_modelView.Reset();
  m_modelView.ReadyToBuild();
}

void AreaRoad::Recycle() {
  BaseAreaBuilding::Recycle();
  m_modelView.Reset();
}

}  // namespace pebblor
