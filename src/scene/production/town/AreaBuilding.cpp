/*
 * Shows a house and its decoration through the stages of an order. The constructor sorts the child
 * nodes into the two halves, RefreshBuildingModel takes the fitting house model from the pool, and
 * RefreshProgress spreads the delivered bricks over both, house first. RecycleBuilding returns the
 * model under construction, while the complete one stays until Recycle.
 */
#include "scene/production/town/AreaBuilding.h"

#include "framework/ObjectPool.h"
#include "model/orders/OrderInfo.h"
#include "platform/base/Format.h"
#include "scene/production/town/BuildingArea.h"
#include "scene/production/town/BuildingModelView.h"

namespace pebblor {
namespace {

constexpr std::string_view kHousePrefix = "House_";

int UnitsOf(const BuildingModelView* model) { return model ? model->UnitCount() : 0; }

}  // namespace

AreaBuilding::AreaBuilding(const BuildingArea& area, Node& tr, int index) : BaseAreaBuilding(area, tr, index) {
  std::vector<Node*> decoration;
  for (Node& child : tr.Children()) {
    const std::size_t at = child.Name().find(kHousePrefix);
    if (at == std::string::npos) {
      decoration.push_back(&child);
    } else {
      m_buildingParent = &child;
      // "House_12" gives model 12. An ending that does not parse gives kNoModel, and then
      // TakeModel returns null.
      m_modelBuildingID = ParseInt(child.Name().substr(at + kHousePrefix.size())).value_or(kNoModel);
    }
  }
  if (decoration.empty()) return;
  m_otherModel = &tr.AddMissingComponent<OtherModelView>();
  m_otherModel->SetPiece(decoration);
}

bool AreaBuilding::CanOrder() const { return Area().IsRoadBuilt() && !IsComplete(); }

void AreaBuilding::RefreshBuildingModel() {
  if (Area().IsRoadBuilt() && IsComplete()) {
    // Refreshes come repeatedly, so the model is taken only once; a second would leave the first
    // with no pointer to return it by.
    if (!m_completeModel) m_completeModel = TakeModel("ModelComplete");
    if (m_otherModel) m_otherModel->RefreshPiece(1, 0);
  } else if (CanOrder() && Index() == Area().Order().OrderBuildingID() && !m_modelView) {
    ShowUnbuiltModel();
  }
  RefreshUI();
}

// The folder is part of the pooled name, which keeps a house's two models apart.
Node* AreaBuilding::TakeModel(const char* folder) const {
  if (m_modelBuildingID == kNoModel) return nullptr;
  return &ObjectPool::Instance().Get("Building", Format("{0}/House_{1}", folder, m_modelBuildingID), m_buildingParent);
}

void AreaBuilding::ShowUnbuiltModel() {
  Node* model = TakeModel("Model");
  if (!model) return;
  m_modelView = &model->AddMissingComponent<BuildingModelView>();
  m_modelView->Init();
  m_curModelProgress = 0;
}

void AreaBuilding::RefreshProgress(float progress, float delayTime) {
  // Bricks can arrive before the camera does, and with it the model. They must not go to the decoration.
  if (!m_modelView && m_modelBuildingID != kNoModel) return;
  const auto modelPieces = static_cast<float>(UnitsOf(m_modelView));
  const auto otherPieces = static_cast<float>(UnitsOf(m_otherModel));
  // Only whole pieces count. With 10 in the house and 5 in the decoration, progress 0.5 gives
  // trunc(7.5) = 7: the house is passed 7 of 10 and the decoration 7 - 10 = -3 of 5. At 1 they are
  // passed 15 of 10 and 5 of 5, so Progress receives figures outside the range at both ends.
  const float shown = std::trunc((modelPieces + otherPieces) * progress);
  m_curModelProgress = Progress(shown, modelPieces);
  if (m_modelView) m_modelView->RefreshPiece(m_curModelProgress, delayTime);
  if (m_otherModel) m_otherModel->RefreshPiece(Progress(shown - modelPieces, otherPieces), delayTime);
}

Vec3 AreaBuilding::GetBrickPoint() const {
  // Bricks head for the decoration only once the house has all its pieces.
  if (m_otherModel && m_curModelProgress >= 1) return m_otherModel->GetLastBrickPos();
  return m_modelView ? m_modelView->GetLastBrickPos() : Tr().Position();
}

void AreaBuilding::OutTimeBuilding() {
  if (m_modelView) m_modelView->BuildingOutTime();
  if (m_otherModel) m_otherModel->BuildingOutTime();
}

void AreaBuilding::RecycleBuilding() {
  if (m_modelView) std::exchange(m_modelView, nullptr)->Recycle();
  if (m_otherModel) m_otherModel->Reset();
  m_curModelProgress = 0;
}

void AreaBuilding::Recycle() {
  BaseAreaBuilding::Recycle();
  RecycleBuilding();
  if (m_completeModel) ObjectPool::Instance().Recycle(*std::exchange(m_completeModel, nullptr));
}

}  // namespace pebblor
