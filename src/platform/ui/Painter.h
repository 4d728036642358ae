#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/ui/Atlas.h"

namespace pebblor {

// Turns what graphics paint into triangles on the screen. It clips them itself, so a batch ends only where the atlas
// page or the depth test changes. The view is orthographic.
class Painter {
 public:
  struct Vertex {
    // Screen point, and depth within -1..1.
    Vec3 position{0};
    Vec2 uv{0};
    Bitmap::Pixel color{0};
    // x: turned grey; y: only the texture's alpha counts.
    Bitmap::Pixel effects{0};
  };

  struct Batch {
    int page = Atlas::kAnyPage;
    bool depthTested = false;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  // What a graphic takes from the nodes above it.
  struct Context {
    // From the node's space to screen points and depth.
    Mat4 toScreen{1};
    // Screen points.
    Rect clip;
    float alpha = 1;
    // The pixels to a unit at which the canvas rests; 0 where that follows a camera's zoom.
    float restingDensity = 0;
    bool depthTested = false;
  };

  struct Ink {
    Color color;
    bool grey = false;
  };

  // The next step up from `scale` on a ladder with so many steps to each doubling.
  static float StepUp(float scale, float stepsPerOctave);

  // Forgets the triangles.
  void Clear();
  void SetContext(const Context& context);
  // While it is set, everything is painted in this one colour.
  void SetSilhouette(std::optional<Color> color) { m_silhouette = color; }

  // The rest is for graphics, in their node's space.
  Atlas& GetAtlas() { return m_atlas; }
  const Atlas& GetAtlas() const { return m_atlas; }
  // The pixels to a unit to rasterise at. It takes few values while a node grows or the camera zooms.
  float Density() const { return m_density; }
  // False for what is clipped away or has no area, and so need not be rasterised.
  bool Shows(const Rect& area) const;
  // The nearest height that lies between two rows of pixels, for a node at rest; else `y`.
  float SnapY(float y) const;

  // `part` is the share of the picture that covers `area`.
  void Quad(const Rect& area, const Atlas::Entry& picture, Ink ink, const Rect& part = {Vec2(0), Vec2(1)});
  // A convex piece, given in shares, of a picture that covers `area`.
  void Piece(const Rect& area, const Atlas::Entry& picture, Ink ink, std::span<const Vec2> corners);

  std::span<const Vertex> Vertices() const { return m_vertices; }
  std::span<const std::uint32_t> Indices() const { return m_indices; }
  std::span<const Batch> Batches() const { return m_batches; }

 private:
  Vec3 ToScreen(Vec2 point) const;
  Vertex Inked(Ink ink) const;
  void ClipPolygon(int axis, float edge, float inward);
  void EmitPolygon(int page);

  Atlas m_atlas;
  Context m_context;
  float m_density = 1;
  bool m_atRest = false;
  std::optional<Color> m_silhouette;
  std::vector<Vertex> m_polygon;
  std::vector<Vertex> m_clipped;
  std::vector<Vertex> m_vertices;
  std::vector<std::uint32_t> m_indices;
  std::vector<Batch> m_batches;
};

// The smallest screen rectangle around `area`.
Rect ScreenBounds(const Mat4& toScreen, const Rect& area);

}  // namespace pebblor
