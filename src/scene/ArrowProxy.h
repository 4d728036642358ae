#pragma once

#include "platform/core/Component.h"

namespace pebblor {

class Animator;
class MeshRenderer;
class RotateProxy;

// The arrow over an area, which is its child "Arrow".
class ArrowProxy : public Component {
 public:
  void Init();
  // It bounces in blue while something there can be upgraded, and otherwise rests in grey.
  void ShowArrow(bool show);

 private:
  MeshRenderer* m_mrArrow = nullptr;
  Animator* m_animArrow = nullptr;
  RotateProxy* m_rotArrow = nullptr;
};

}  // namespace pebblor
