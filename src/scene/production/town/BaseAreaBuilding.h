#pragma once

#include "platform/base/Math.h"

namespace pebblor {

class BuildingArea;
class Node;

// Something on a site that one order builds: its road or one of its houses.
class BaseAreaBuilding {
 public:
  // The model number of a road, and of a house without a model.
  static constexpr int kNoModel = 0;

  BaseAreaBuilding(const BaseAreaBuilding&) = delete;
  BaseAreaBuilding& operator=(const BaseAreaBuilding&) = delete;
  virtual ~BaseAreaBuilding() = default;

  const BuildingArea& Area() const { return m_area; }
  Node& Tr() const { return m_tr; }
  // Its building id in an order.
  int Index() const { return m_index; }
  virtual int ModelBuildingID() const { return kNoModel; }

  // As the town shows it, which is behind the saved state while the camera travels to a finished order.
  bool IsComplete() const { return m_isComplete; }
  void SetComplete(bool isComplete) { m_isComplete = isComplete; }

  // Shows the model that fits its state, and then its sign.
  virtual void RefreshBuildingModel() = 0;
  // The sign stands while the building can be ordered and an order is on offer.
  void RefreshUI();

  // `progress` is from 0 to 1; new pieces appear after `delayTime` seconds.
  virtual void RefreshProgress(float progress, float delayTime) = 0;
  // Where the next brick lands.
  virtual Vec3 GetBrickPoint() const = 0;

  // What an order has built falls down.
  virtual void OutTimeBuilding() = 0;
  // Clears away what an order has built.
  virtual void RecycleBuilding() = 0;
  // Clears away everything, for another world.
  virtual void Recycle();

 protected:
  BaseAreaBuilding(const BuildingArea& area, Node& tr, int index) : m_area(area), m_tr(tr), m_index(index) {}

  virtual bool CanOrder() const = 0;

 private:
  void RecycleSign();

  const BuildingArea& m_area;
  Node& m_tr;
  int m_index;
  bool m_isComplete = false;
  Node* m_buildingUI = nullptr;
};

}  // namespace pebblor
