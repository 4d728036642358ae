#pragma once

#include <vector>

#include "framework/PointData.h"
#include "platform/core/Component.h"
#include "scene/production/machine/RidingBrick.h"

namespace pebblor {

// The head of a production line: clay forms here while there is sand, and each press sends a raw brick to the kiln.
class MachineEntranceView : public Component {
 public:
  void Init(int index, float speed);
  void RefreshData(int machineLv);
  void Recycle();

  // Pushes the forming brick out, and draws it back. One that is still forming is left to finish.
  void SpawnModel();
  void RecycleModel();
  // A formed brick is ready to be pressed.
  bool InProduct() const { return m_inProduct; }
  // The types take turns, up to the machine's level.
  void ProductBaseBrick();

 private:
  void OnUpdate() override;

  Node& FreeModel();
  float FormTime() const;

  int m_index = 0;
  int m_brickTypeID = 1;
  int m_maxType = 1;
  float m_speed = 1;
  LinePathProxy* m_path = nullptr;
  std::vector<MachineBrickView> m_brickList;

  // The template's forming brick, then its copies: one may still be shrinking when the next forms.
  std::vector<Node*> m_modelList;
  PointData m_defaultModelPoint;
  Node* m_curModel = nullptr;
  bool m_inProduct = false;
};

}  // namespace pebblor
