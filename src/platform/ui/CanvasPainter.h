#pragma once

#include <memory>

#include "platform/base/Math.h"

namespace pebblor {

// Draws the canvases into the bound framebuffer, whose viewport is the whole screen. It touches GL only from its first
// draw on. It leaves blending and the depth test off and depth writes on.
class CanvasPainter {
 public:
  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
  };

  CanvasPainter();
  ~CanvasPainter();

  // After the scene, with its depth buffer still in place.
  Stats DrawWorldCanvases(const Mat4& viewProjection);
  // Ends the frame. Needs neither depth nor multisampling.
  Stats DrawScreenCanvases();

 private:
  struct State;

  std::unique_ptr<State> m_state;
};

}  // namespace pebblor
