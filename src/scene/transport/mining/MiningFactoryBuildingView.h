#pragma once

namespace pebblor {

class MiningFactoryBuildingInfo;
class Node;

// An ornament of the mining factory, and the sign that sells it.
class MiningFactoryBuildingView {
 public:
  explicit MiningFactoryBuildingView(Node& sign);
  MiningFactoryBuildingView(const MiningFactoryBuildingView&) = delete;

  // `model` is hidden; the next Refresh makes it pop up if it is bought.
  void SetData(MiningFactoryBuildingInfo& info, Node& model);
  void Refresh() const;

 private:
  void OnBtnClick();

  Node& m_uiTr;
  MiningFactoryBuildingInfo* m_buildingInfo = nullptr;
  Node* m_modelTr = nullptr;
};

}  // namespace pebblor
