/*
 * Turns quads and convex pieces into clipped, indexed triangles grouped in batches. SetContext
 * comes first, since it fixes the matrix, clip, alpha and raster density for what follows. Quad
 * hands over to Piece, which builds the polygon in m_polygon, has ClipPolygon cut it against the
 * clip's four edges where needed, and ends in EmitPolygon, which appends to the last batch or
 * opens a new one. Triangles pile up in painting order until Clear.
 */
#include "platform/ui/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pebblor {
namespace {

constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr float kSlack = 1e-3f;
// How far a node may swell, as in a bounce, before its pictures are rasterised larger.
constexpr float kLargestSwell = 1.25f;
constexpr float kSmallestRasterScale = 0.5f;
constexpr float kZoomStepsPerOctave = 2;

Vec2 PointIn(const Rect& area, Vec2 share) { return glm::mix(area.min, area.max, share); }

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255)); }

}  // namespace

Rect ScreenBounds(const Mat4& toScreen, const Rect& area) {
  const Vec2 center(toScreen * Vec4(area.Center(), 0, 1));
  const Vec2 half = area.Size() * 0.5f;
  // Half the width and half the height each add their projection, whichever way they point. A
  // square of 100 turned by 45 degrees reaches 50 * 0.707 + 50 * 0.707 = 70.7 to each side.
  const Vec2 reach = glm::abs(Vec2(toScreen[0]) * half.x) + glm::abs(Vec2(toScreen[1]) * half.y);
  return {center - reach, center + reach};
}

float Painter::StepUp(float scale, float stepsPerOctave) {
  // With 2 steps per octave, 2.5 gives log2 = 1.32, doubled 2.64, rounded up 3, and so 2^1.5 =
  // 2.83. The slack keeps a scale that rounding has put just above a step from jumping to the next
  // one.
  return std::exp2(std::ceil(std::log2(scale) * stepsPerOctave - kSlack) / stepsPerOctave);
}

void Painter::Clear() {
  m_vertices.clear();
  m_indices.clear();
  m_batches.clear();
}

void Painter::SetContext(const Context& context) {
  m_context = context;
  const Vec2 right(context.toScreen[0]);
  const Vec2 up(context.toScreen[1]);
  const float density = std::max(glm::length(right), glm::length(up));
  const float resting = context.restingDensity;
  if (resting > 0) {
    // At 1.2 times the resting size, 1.2 / 1.25 = 0.96 steps up to 1, so the resting pictures
    // still serve; at 1.3 the result is 1.04, which steps up to 2.
    m_density = resting * std::max(StepUp(density / resting / kLargestSwell, 1), kSmallestRasterScale);
    // At rest means at the resting height and not tilted. Only then do rows of pixels run along
    // the node's x axis, as SnapY needs.
    m_atRest = std::abs(up.y / resting - 1) < kSlack && std::abs(right.y) < kSlack;
  } else {
    m_density = StepUp(density, kZoomStepsPerOctave);
    m_atRest = false;
  }
}

bool Painter::Shows(const Rect& area) const {
  const Rect bounds = ScreenBounds(m_context.toScreen, area);
  // The comparison is strict, so an area that only touches the clip, or has no width or height,
  // does not show.
  return glm::all(glm::lessThan(glm::max(bounds.min, m_context.clip.min), glm::min(bounds.max, m_context.clip.max)));
}

float Painter::SnapY(float y) const {
  if (!m_atRest) return y;
  const float row = ToScreen({0, y}).y;
  // The shift is found in pixels and turned back into units: at density 2, a row of 10.4 moves y
  // by -0.4 / 2 = -0.2.
  return y + (std::round(row) - row) / m_density;
}

void Painter::Quad(const Rect& area, const Atlas::Entry& picture, Ink ink, const Rect& part) {
  // Written as a negation so that NaN edges are turned away along with empty and inverted areas.
  if (!(area.min.x < area.max.x && area.min.y < area.max.y)) return;
  Piece(area, {picture.page, {PointIn(picture.uv, part.min), PointIn(picture.uv, part.max)}, {}}, ink, kCorners);
}

void Painter::Piece(const Rect& area, const Atlas::Entry& picture, Ink ink, std::span<const Vec2> corners) {
  Vertex vertex = Inked(ink);
  if (vertex.color.a == 0) return;
  m_polygon.clear();
  bool inside = true;
  for (const Vec2 corner : corners) {
    vertex.position = ToScreen(PointIn(area, corner));
    vertex.uv = PointIn(picture.uv, corner);
    // The clip is convex, so when every corner is inside, the whole piece is, and the clipping can
    // be skipped.
    inside = inside && m_context.clip.Contains(Vec2(vertex.position));
    m_polygon.push_back(vertex);
  }
  for (int axis = 0; axis < 2 && !inside; ++axis) {
    ClipPolygon(axis, m_context.clip.min[axis], 1);
    ClipPolygon(axis, m_context.clip.max[axis], -1);
  }
  EmitPolygon(picture.page);
}

Vec3 Painter::ToScreen(Vec2 point) const {
  const Mat4& m = m_context.toScreen;
  return Vec3(m[0] * point.x + m[1] * point.y + m[3]);
}

Painter::Vertex Painter::Inked(Ink ink) const {
  // The ink still lends its alpha, so the shadow of a half transparent picture is half as strong.
  const Color color = m_silhouette ? m_silhouette->WithAlpha(m_silhouette->a * ink.color.a) : ink.color;
  const float alpha = Clamp01(color.a * m_context.alpha);
  // Colours are premultiplied by alpha: white at 0.5 becomes 128 in all four channels.
  return {.color = {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)},
          .effects = {ToByte(ink.grey), ToByte(m_silhouette.has_value()), 0, 0}};
}

// Keeps the part of m_polygon on the inner side of one edge; `inward` is 1 for a lower edge and -1
// for an upper one. The result is gathered in m_clipped and then swapped in.
void Painter::ClipPolygon(int axis, float edge, float inward) {
  m_clipped.clear();
  for (std::size_t i = 0; i < m_polygon.size(); ++i) {
    const Vertex& from = m_polygon[i];
    const Vertex& to = m_polygon[(i + 1) % m_polygon.size()];
    const float fromDepth = (from.position[axis] - edge) * inward;
    const float toDepth = (to.position[axis] - edge) * inward;
    if (fromDepth >= 0) m_clipped.push_back(from);
    // A corner exactly on the edge has depth 0 and was kept above, so it gets no second vertex
    // here. From depth 30 to -10, the cut lies at 30 / 40 = 0.75 of the way.
    if (fromDepth * toDepth < 0) {
      const float t = fromDepth / (fromDepth - toDepth);
      m_clipped.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color, from.effects});
    }
  }
  m_polygon.swap(m_clipped);
}

void Painter::EmitPolygon(int page) {
  if (m_polygon.size() < 3) return;
  // A piece that fits any page joins whatever batch is open, and a batch without a page takes that
  // of its first piece that has one. Pages any, 2, any, 3 thus make two batches.
  const auto continues = [&](const Batch& batch) {
    return batch.depthTested == m_context.depthTested &&
           (batch.page == page || batch.page == Atlas::kAnyPage || page == Atlas::kAnyPage);
  };
  if (m_batches.empty() || !continues(m_batches.back())) {
    m_batches.push_back({page, m_context.depthTested, m_indices.size(), 0});
  }

  const auto first = static_cast<std::uint32_t>(m_vertices.size());
  m_vertices.insert(m_vertices.end(), m_polygon.begin(), m_polygon.end());
  // A fan around the first corner, which is right only because the polygon is convex: 5 corners
  // give 3 triangles.
  for (std::uint32_t i = 2; i < m_polygon.size(); ++i) {
    m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
  }
  Batch& batch = m_batches.back();
  if (page != Atlas::kAnyPage) batch.page = page;
  batch.indexCount = m_indices.size() - batch.firstIndex;
}

}  // namespace pebblor
