#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/motion/Tween.h"

namespace pebblor {

// The auto area's pit: a stack of sand layers, its children, dug from the first down and each from its high-x end in a
// hundred steps. When the last is gone, all but the first grow back.
class SandLayerProxy : public Component {
 public:
  // The world x of the cut in the present layer, with `stepProgress` of the next step done.
  float GetSandLayerDigPos(float stepProgress = 0) const;
  // The world height of the present layer's top.
  float GetSandLayerDepth() const { return m_viewList.at(m_layerID).top; }

  // Shows that much of the next step as dug.
  void DigProgress(float stepProgress);
  // Takes a whole step. False when that used the layer up.
  bool ReduceSand();
  void Recycle();

 private:
  struct SandLayerView {
    Node* sandTr = nullptr;
    float startPosX = 0;
    float length = 0;
    float top = 0;
    Tween tweener;
  };

  void OnCreate() override;
  void ShowRemainingLayers();
  float ShareLeft(float stepProgress) const;
  Routine Regrow();

  std::vector<SandLayerView> m_viewList;
  std::size_t m_layerID = 0;
  int m_dugSteps = 0;
  RoutineHandle m_coDelay;
};

}  // namespace pebblor
