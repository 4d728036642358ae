/*
 * Draws a frame into an offscreen buffer, from which it can be shown in a window, read back or
 * saved. The scene goes into a target of its own, is smoothed into the frame and then gets the
 * screen canvases on top. One painter, kept in the Registry, owns the targets and rebuilds them
 * when the size or the quality changes. Presenting and reading use the frame drawn last, so a draw
 * has to come first.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <SDL_image.h>

#include "platform/core/Registry.h"
#include "platform/core/Screen.h"
#include "platform/gl/Context.h"
#include "platform/render/Camera.h"
#include "platform/render/EdgeSmoother.h"
#include "platform/render/ScenePainter.h"
#include "platform/ui/CanvasPainter.h"

namespace pebblor {
namespace {

// The most that OpenGL ES 3 is sure to have.
constexpr int kSamples = 4;

// Where a frame is drawn: the scene first, then its smoothed copy with the interface on top.
struct Targets {
  Targets(glm::ivec2 size, Quality quality) : scene(size), frame(size) {
    const int samples = quality == Quality::Fine ? kSamples : 0;
    if (samples > 0) {
      scene.AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    } else {
      scene.Attach(GL_COLOR_ATTACHMENT0, unsmoothed.emplace(size, GL_RGBA8));
    }
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
    scene.AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    frame.AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
  }

  std::optional<gl::Texture> unsmoothed;
  gl::Framebuffer scene;
  gl::Framebuffer frame;
};

class FramePainter {
 public:
  static FramePainter& Get() {
    // The context has to exist before the painter is made, because a member's initial value
    // depends on whether it is a software one.
    if (!gl::Context::Exists()) Registry::Put(gl::Context::Offscreen());
    return Registry::Get<FramePainter>();
  }

  Quality LiveQuality() const { return m_liveQuality; }
  // The last picture.
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): every caller draws first, and value() throws if none did.
  const gl::Framebuffer& Frame() const { return m_targets.value().frame; }
  bool Settled() const { return m_canvases.Settled(); }

  FrameStats Draw(Quality quality) {
    const glm::ivec2 size = glm::max(glm::ivec2(Screen::Size()), 1);
    // The scene's shaders and shadow maps depend on the quality, and so do the samples of the
    // targets. Where live frames are drawn fast, a shot thus rebuilds them all, and the next live
    // frame does so again.
    if (!m_scene || quality != m_quality) {
      m_scene.emplace(quality);
      m_targets.reset();
    }
    if (!m_targets || m_targets->frame.Size() != size) m_targets.emplace(size, quality);
    m_quality = quality;

    FrameStats stats;
    // These counters run on from frame to frame, so this frame's share is the difference taken at
    // the end.
    const std::int64_t rasterised = m_canvases.RasterisedPixels();
    const std::int64_t firstPicture = m_canvases.FirstPicturePixels();
    if (const Camera* camera = Camera::Main()) {
      stats.triangles = m_scene->Draw(*camera, m_targets->scene);
      // Before the smoothing, so that canvases in the world are smoothed along with the scene.
      m_canvases.DrawWorldCanvases(camera->ViewProjection());
      Smooth(*m_targets);
    } else {
      m_targets->frame.Bind();
      ClearToBlack();
    }
    m_canvases.DrawScreenCanvases();
    stats.drawCalls = gl::TakeDrawCalls();
    stats.rasterisedPixels = m_canvases.RasterisedPixels() - rasterised;
    stats.firstPicturePixels = m_canvases.FirstPicturePixels() - firstPicture;
    return stats;
  }

  static void ClearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

 private:
  void Smooth(const Targets& targets) const {
    if (targets.unsmoothed) {
      targets.frame.Bind();
      m_smoother.Draw(*targets.unsmoothed);
    } else {
      // Copying from several samples to one resolves them, which is all the smoothing that fine
      // quality needs.
      targets.scene.CopyTo(targets.frame, GL_COLOR_BUFFER_BIT);
    }
  }

  Quality m_liveQuality = gl::Context::IsSoftware() ? Quality::Fast : Quality::Fine;
  Quality m_quality = m_liveQuality;
  std::optional<Targets> m_targets;
  std::optional<ScenePainter> m_scene;
  EdgeSmoother m_smoother;
  CanvasPainter m_canvases;
};

void WritePng(std::vector<Renderer::Pixel> pixels, glm::ivec2 size, const std::filesystem::path& png) {
  const auto row = [&](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * size.x; };
  // OpenGL's rows start at the bottom and a PNG's at the top. A middle row stays where it is: of 5
  // rows, 0 and 4 change places, then 1 and 3.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));

  using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  // The surface borrows the pixels and does not copy them, so they must outlive it.
  const Picture read(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  const Picture opaque(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
  if (!opaque || IMG_SavePNG(opaque.get(), png.c_str()) != 0) {
    throw std::runtime_error("cannot write " + png.string() + ": " + SDL_GetError());
  }
}

}  // namespace

FrameStats Renderer::Draw() {
  FramePainter& painter = FramePainter::Get();
  return painter.Draw(painter.LiveQuality());
}

void Renderer::Finish() {
  // Without a context nothing has been drawn, and going through FramePainter::Get would make one
  // just to wait for it.
  if (gl::Context::Exists()) glFinish();
}

void Renderer::Present(glm::ivec2 corner) {
  const gl::Framebuffer& frame = FramePainter::Get().Frame();
  const glm::ivec2 size = frame.Size(), end = corner + size;
  frame.Bind();
  // Only the draw binding moves to the window; the frame stays bound for reading. Clearing before
  // this line would wipe the picture.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  FramePainter::ClearToBlack();
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<Renderer::Pixel> Renderer::ReadPixels() {
  const gl::Framebuffer& frame = FramePainter::Get().Frame();
  std::vector<Pixel> pixels(static_cast<std::size_t>(frame.Size().x) * frame.Size().y);
  frame.Bind();
  glReadPixels(0, 0, frame.Size().x, frame.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

FrameStats Renderer::SaveShot(const std::filesystem::path& png) {
  // A shot shows the finished picture: the frame is drawn again until no sprite waits for its raster.
  constexpr int kMostDraws = 64;
  FramePainter& painter = FramePainter::Get();
  FrameStats stats = painter.Draw(Quality::Fine);
  // At most 64 draws in all, after which the picture is written as it stands. The stats returned
  // are those of the last draw.
  for (int draw = 1; draw < kMostDraws && !painter.Settled(); ++draw) stats = painter.Draw(Quality::Fine);
  WritePng(ReadPixels(), painter.Frame().Size(), png);
  return stats;
}

}  // namespace pebblor
