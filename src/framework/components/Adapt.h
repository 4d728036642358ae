#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// On a canvas: where the screen is as wide as a tablet's, it fits the height in place of the width. It follows
// a window that is resized.
//
//   CanvasAdapt = { ipadMatch = 1 }
class CanvasAdapt : public Component {
 private:
  void Load(const Props& props) override;
  void OnCreate() override { Fit(); }
  void OnUpdate() override;

  void Fit();

  float m_ipadMatch = 1;
  bool m_wide = false;
};

// Scales and shifts its node, once, for a wide screen (a tablet) or a tall one.
//
//   Adapt = { baseScale = 1, ipadScale = 0.6, ipadOffsetPos = { 0, 0, 0 },
//             iphoneXScale = 0.9, iphoneXOffsetPos = { 0, 0, 0 } }
class Adapt : public Component {
 private:
  struct Placement {
    float scale;
    Vec3 offset{0};
  };

  void Load(const Props& props) override;
  void OnCreate() override;

  Placement m_base{1};
  Placement m_wide{0.6f};
  Placement m_tall{0.9f};
};

}  // namespace pebblor
