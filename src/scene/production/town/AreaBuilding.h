#pragma once

#include "scene/production/town/BaseAreaBuilding.h"

namespace pebblor {

class BuildingModelView;
class OtherModelView;

// A house and its decoration, which is built after it. The child "House_<model number>" is where the house stands, and
// every other child is a piece of decoration. Either half may be missing.
class AreaBuilding : public BaseAreaBuilding {
 public:
  AreaBuilding(const BuildingArea& area, Node& tr, int index);

  int ModelBuildingID() const override { return m_modelBuildingID; }

  void RefreshBuildingModel() override;
  void RefreshProgress(float progress, float delayTime) override;
  Vec3 GetBrickPoint() const override;

  void OutTimeBuilding() override;
  void RecycleBuilding() override;
  void Recycle() override;

 private:
  bool CanOrder() const override;
  Node* TakeModel(const char* folder) const;
  void ShowUnbuiltModel();

  int m_modelBuildingID = kNoModel;
  Node* m_buildingParent = nullptr;
  BuildingModelView* m_modelView = nullptr;
  Node* m_completeModel = nullptr;
  OtherModelView* m_otherModel = nullptr;
  float m_curModelProgress = 0;
};

}  // namespace pebblor
