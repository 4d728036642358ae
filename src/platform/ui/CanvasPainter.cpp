/*
 * Collects the canvases as vertices, indices and batches in a Painter, then draws them with GL:
 * first the world canvases, then the screen canvases. Both rounds share one Painter, which is
 * emptied after each draw so that nothing is drawn twice. The GL objects are made at the first
 * flush that has something to draw. Each draw first brings the page textures in line with the
 * atlas.
 */
#include "platform/ui/CanvasPainter.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/gl/Gl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PaintCanvas.h"
#include "platform/ui/Painter.h"

namespace pebblor {
namespace {

// Positions arrive in screen pixels, so x = 0 becomes -1 and x = screenSize.x becomes 1. Clamping
// z keeps a vertex from being clipped by the near or far plane.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 effects;
uniform vec2 screenSize;
out vec2 vUv;
flat out vec4 vColor;
flat out vec2 vEffects;

void main() {
  vUv = uv;
  vColor = color;
  vEffects = effects;
  gl_Position = vec4(position.xy / screenSize * 2.0 - 1.0, clamp(position.z, -1.0, 1.0), 1.0);
})";

// Colours are premultiplied by alpha. With effects.y at 1 the texel counts only as a shape, its
// alpha standing in for every channel; effects.x blends towards grey, which stays premultiplied
// because the grey is a weighted sum of the channels.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D page;
in vec2 vUv;
flat in vec4 vColor;
flat in vec2 vEffects;
out vec4 result;

void main() {
  vec4 texel = texture(page, vUv);
  vec4 tinted = mix(texel, texel.aaaa, vEffects.y) * vColor;
  float grey = dot(tinted.rgb, vec3(0.299, 0.587, 0.114));
  result = vec4(mix(tinted.rgb, vec3(grey), vEffects.x), tinted.a);
})";

// The GL objects that draw what a Painter has painted.
class Pipeline {
 public:
  Pipeline() {
    using Vertex = Painter::Vertex;
    // The numbers 0 to 3 are the locations in the vertex shader. Offsets follow the Vertex struct
    // by themselves, but component counts and types must be kept in step by hand.
    m_layout.Describe(m_vertices, sizeof(Vertex),
                      {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                       {1, 2, GL_FLOAT, offsetof(Vertex, uv)},
                       {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                       {3, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, effects)}});
  }

  void Draw(Painter& painter) {
    UpdatePages(painter.GetAtlas());
    m_program.Use();
    gl::Set(m_screenSize, Screen::Size());
    // In GL the element buffer binding is part of the vertex array, so the layout is bound before
    // the indices are uploaded.
    m_layout.Bind();
    m_vertices.Upload(painter.Vertices());
    m_indices.Upload(painter.Indices());

    // An anticlockwise radial fill lists its corners in the opposite turn to a clockwise one, so
    // culling is switched off for the draw and put back afterwards.
    const bool culled = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    // Translucent pieces must not hide what is drawn after them; the order of the batches decides
    // what lies on top.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Painter::Batch& batch : painter.Batches()) {
      (batch.depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
      // A batch with a negative page is drawn with page 0 bound.
      m_pages[std::max(batch.page, 0)].Bind();
      gl::DrawIndexed(static_cast<int>(batch.firstIndex), static_cast<int>(batch.indexCount));
    }
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    if (culled) glEnable(GL_CULL_FACE);
  }

 private:
  // The number of textures is matched first, so that each upload finds the texture of its page.
  void UpdatePages(Atlas& atlas) {
    while (std::ssize(m_pages) > atlas.PageCount()) m_pages.pop_back();
    while (std::ssize(m_pages) < atlas.PageCount()) m_pages.emplace_back(glm::ivec2(Atlas::kPageSize), GL_RGBA8);
    for (const Atlas::Upload& upload : atlas.TakeUploads()) {
      m_pages[upload.page].Write(upload.position, upload.bitmap.size, GL_RGBA, upload.bitmap.pixels.data());
    }
  }

  gl::Program m_program{kVertexShader, kFragmentShader};
  GLint m_screenSize = m_program.Uniform("screenSize");
  gl::VertexArray m_layout;
  gl::Buffer m_vertices;
  gl::Buffer m_indices{GL_ELEMENT_ARRAY_BUFFER};
  std::vector<gl::Texture> m_pages;
};

}  // namespace

struct CanvasPainter::State {
  void Flush() {
    // Leaves GL untouched; uploads waiting in the atlas are then not taken until a later draw.
    if (painter.Batches().empty()) return;
    if (!pipeline) pipeline.emplace();
    pipeline->Draw(painter);
    painter.Clear();
  }

  Painter painter;
  std::optional<Pipeline> pipeline;
};

CanvasPainter::CanvasPainter() : m_state(std::make_unique<State>()) {}

// Defined here because unique_ptr can destroy State only where it is a complete type.
CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::DrawWorldCanvases(const Mat4& viewProjection) {
  for (const Canvas* canvas : Canvas::Active()) {
    if (canvas->IsWorld()) PaintWorldCanvas(*canvas, viewProjection, m_state->painter);
  }
  m_state->Flush();
}

void CanvasPainter::DrawScreenCanvases() {
  for (const Canvas* canvas : Canvas::Active()) {
    if (!canvas->IsWorld()) PaintScreenCanvas(*canvas, m_state->painter);
  }
  m_state->Flush();
  // Comes after the last flush of the frame, when no painted vertices refer to the atlas any more.
  m_state->painter.GetAtlas().Trim();
}

std::int64_t CanvasPainter::RasterisedPixels() const { return m_state->painter.GetAtlas().RasterisedPixels(); }

std::int64_t CanvasPainter::FirstPicturePixels() const { return m_state->painter.GetAtlas().FirstPicturePixels(); }

bool CanvasPainter::Settled() const { return m_state->painter.GetAtlas().Settled(); }

}  // namespace pebblor
