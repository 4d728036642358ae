#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/base/Math.h"

namespace pebblor {

struct FrameStats {
  int drawCalls = 0;
  // Of the scene's meshes in view, each counted once, whichever way it faces.
  int triangles = 0;
  // Of the sprites and glyphs rasterised for this frame, and of the first of them, which the atlas rasterises at its
  // size however large.
  std::int64_t rasterisedPixels = 0;
  std::int64_t firstPicturePixels = 0;
};

// Draws the current engine's frame at the screen's size: the scene under the main camera, then the canvases. Without a
// window, the first call makes a context that needs no display, and throws StartError when there is none to be had.
namespace Renderer {

// Red, green, blue and alpha.
using Pixel = std::array<std::uint8_t, 4>;

// As a live window draws it. On a software renderer that is with cheaper edges and shadows.
FrameStats Draw();
// Returns when the picture is finished.
void Finish();
// Copies the picture into the window, with its bottom left at `corner` and black around it.
void Present(glm::ivec2 corner);
// The picture that was drawn last, in rows from the bottom.
std::vector<Pixel> ReadPixels();

// Draws at full quality and writes a PNG. Throws std::runtime_error when the file cannot be written.
FrameStats SaveShot(const std::filesystem::path& png);

}  // namespace Renderer
}  // namespace pebblor
