#pragma once

#include "scene/production/town/BaseAreaBuilding.h"

namespace pebblor {

class RoadModelView;

// A site's road. It stands in outline from when the site is bought until it is laid.
class AreaRoad : public BaseAreaBuilding {
 public:
  AreaRoad(const BuildingArea& area, Node& tr);

  void RefreshBuildingModel() override;
  void RefreshProgress(float progress, float delayTime) override;
  Vec3 GetBrickPoint() const override;

  void OutTimeBuilding() override;
  void RecycleBuilding() override;
  void Recycle() override;

 private:
  bool CanOrder() const override;

  RoadModelView& m_modelView;
};

}  // namespace pebblor
