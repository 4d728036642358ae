#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "scene/production/town/BaseAreaBuilding.h"

namespace pebblor {

class BuildingInfo;
class OrderInfo;

// One site of the town: a road, which is building 0, the houses along it, and the grass and trees that it earns.
class BuildingArea {
 public:
  // Throws ContentError when the site's supplies name a house that it does not have.
  explicit BuildingArea(Node& tr);
  BuildingArea(const BuildingArea&) = delete;
  BuildingArea& operator=(const BuildingArea&) = delete;

  // Shows the site as it stands in one world. Before anything below.
  void SetInfo(BuildingInfo& info, const OrderInfo& order);
  void Recycle();

  BuildingInfo& Info() const { return *m_info; }
  const OrderInfo& Order() const { return *m_order; }
  // As the town shows it.
  bool IsRoadBuilt() const { return m_isRoadBuilt; }

  // The road until it is built, whatever the id; then the house with that id, or null.
  BaseAreaBuilding* GetBuilding(int orderBuildingID) const;
  // The one that the order is for, or was for last.
  BaseAreaBuilding* OrderBuilding() const;
  // The order's building, or else the site itself.
  const Node& Center() const;
  Vec3 GetCenterPos() const;
  Vec3 GetBrickPoint() const;

  void RefreshBuildingModel();
  // Catches up with a completion that has been saved. With the last house the grass and trees come up.
  void ShowCompletion();
  // Clears away a dropped order's building, and puts the signs back.
  void RecycleBuilding();

 private:
  void ReadCompletion();
  // The land is wild until the site is bought. Then supplies wait on each plot until its house is begun.
  void RefreshLand();
  void ShowGreenery(bool shown);

  Node& m_tr;
  Node& m_grassTr;
  Node& m_treeTr;
  std::unique_ptr<BaseAreaBuilding> m_roadView;
  std::vector<std::unique_ptr<BaseAreaBuilding>> m_buildingList;
  // Each child of "Supplies" waits on the plot of the house with its name.
  std::vector<std::pair<Node*, const BaseAreaBuilding*>> m_supplies;
  BuildingInfo* m_info = nullptr;
  const OrderInfo* m_order = nullptr;
  bool m_isRoadBuilt = false;
};

}  // namespace pebblor
