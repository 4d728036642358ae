#pragma once

#include "platform/base/Math.h"

namespace pebblor {

class Canvas;
class Painter;

// Paints the active graphics of a canvas, with their shadows, fades and masks.
void PaintScreenCanvas(const Canvas& canvas, Painter& painter);
void PaintWorldCanvas(const Canvas& canvas, const Mat4& viewProjection, Painter& painter);

}  // namespace pebblor
