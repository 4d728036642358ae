#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Math.h"

namespace pebblor {

// Draws the canvases into the bound framebuffer, whose viewport is the whole screen. It touches GL only from its first
// draw on. It leaves blending and the depth test off and depth writes on.
class CanvasPainter {
 public:
  CanvasPainter();
  ~CanvasPainter();

  // After the scene, with its depth buffer still in place.
  void DrawWorldCanvases(const Mat4& viewProjection);
  // Ends the frame. Needs neither depth nor multisampling.
  void DrawScreenCanvases();

  // Of every sprite and glyph rasterised so far, and of those that were the first of their frame.
  std::int64_t RasterisedPixels() const;
  std::int64_t FirstPicturePixels() const;
  // Whether the last frame showed every sprite at its own size, rather than some from small stand-ins.
  bool Settled() const;

 private:
  struct State;

  std::unique_ptr<State> m_state;
};

}  // namespace pebblor
