/*
 * Turns a nested list of solids into coloured triangles, cut into chunks that can be culled apart.
 * AddItems walks the groups, handing settings down, and AddSurface appends each solid to one whole
 * mesh. SortIntoChunks then groups the faces by translucency, size and ground square, and the
 * constructor copies each group into a chunk with vertices and indices of its own.
 */
#include "platform/render/Mesh.h"

#include <map>
#include <optional>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/content/Props.h"

namespace pebblor {
namespace {

// The side of the squares of ground that a mesh is cut along, once it is wider than two of them.
constexpr float kChunkSize = 1;

// What a solid takes from the groups around it.
struct Setting {
  Mat4 placement{1};
  Color color;
  std::optional<Color> gradientEnd;
  float foot = 0;
  float glow = 0;
  bool painted = false;

  // Placement builds on the outer one, while the other values replace it when given. A point is
  // scaled first, then rotated, then moved. An inherited gradient end stays even if the inner item
  // sets a new `color`.
  Setting Within(const Props& props) const {
    Setting inner = *this;
    inner.placement = glm::translate(placement, props.Get("pos", Vec3(0)));
    if (props.Has("rot")) inner.placement *= glm::mat4_cast(FromEuler(props.Get<Vec3>("rot")));
    inner.placement = glm::scale(inner.placement, props.Get("scale", Vec3(1)));
    inner.color = props.Get("color", color);
    if (props.Has("to")) inner.gradientEnd = props.Get<Color>("to");
    inner.foot = props.Get("foot", foot);
    inner.glow = props.Get("glow", glow);
    inner.painted = props.Get("paint", painted);
    return inner;
  }
};

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

void AddSurface(Mesh::Chunk& whole, const Surface& surface, const Setting& setting) {
  // Surface corners count from 0, so they are shifted by the vertices that earlier solids added.
  const std::uint32_t first = whole.vertices.size();
  const glm::mat3 normals = NormalMatrix(setting.placement);
  const Vec4 from = Channels(setting.color);
  const Vec4 to = Channels(setting.gradientEnd.value_or(setting.color));
  for (const Surface::Point& point : surface.points) {
    const Vec3 position(setting.placement * Vec4(point.position, 1));
    const Vec3 normal = normals * point.normal;
    // A normal that the placement collapses to zero cannot be normalized, so it points up instead.
    // Shade runs from 1 - foot at blend 0 to 1 at blend 1: a foot of 0.3 gives 0.7, then 1.
    whole.vertices.push_back({position, normal == Vec3(0) ? kUp : glm::normalize(normal), point.uv,
                              Lerp(from, to, point.blend), 1 - setting.foot * (1 - point.blend), setting.glow,
                              setting.painted});
    whole.bounds.Add(position);
  }
  const bool mirrored = glm::determinant(glm::mat3(setting.placement)) < 0;
  for (auto [a, b, c] : surface.triangles) {
    // Mirroring reverses the winding; swapping two corners turns it back, so that the cross
    // product below still points outwards.
    if (mirrored) std::swap(b, c);
    const auto at = [&](std::uint32_t corner) { return whole.vertices[first + corner].position; };
    whole.faces.push_back({{first + a, first + b, first + c}, glm::cross(at(b) - at(a), at(c) - at(a))});
  }
}

Surface CheckedSurface(const Props& solid) {
  try {
    solid.Expect({"shape",  "size",   "radius", "topRadius", "thickness", "height", "width", "points",
                  "offset", "closed", "bevel",  "segments",  "sides",     "arc",    "axis",  "center",
                  "taper",  "shift",  "rough",  "seed",      "flat",      "drop",   "pos",   "rot",
                  "scale",  "color",  "to",     "foot",      "glow",      "paint"});
    return Surface::Of(solid);
  } catch (const ContentError& error) {
    // Names the shape in the message, since the error alone does not tell which solid it came
    // from.
    throw ContentError(solid.Get<std::string>("shape") + ": " + error.what());
  }
}

void AddItems(Mesh::Chunk& whole, const Props& group, const Setting& setting) {
  for (const Props& item : group.Items()) {
    // A `false` in the list is skipped like an absent item.
    if (item.IsBool() && !item.As<bool>()) continue;
    if (item.Has("shape")) {
      // The cached surface knows nothing of the outer groups; their setting is applied as its
      // points are added.
      AddSurface(whole, *item.Cached<Surface>(CheckedSurface), setting.Within(item));
    } else {
      item.Expect({"pos", "rot", "scale", "color", "to", "foot", "glow", "paint"});
      AddItems(whole, item, setting.Within(item));
    }
  }
}

// The faces of each chunk. One that is larger than a square is kept from the small ones, whose bounds it would spoil.
auto SortIntoChunks(const Mesh::Chunk& whole) {
  const auto spread = [](const Bounds& bounds) { return std::max(bounds.Size().x, bounds.Size().z); };
  const bool cut = spread(whole.bounds) > 2 * kChunkSize;
  std::map<std::tuple<bool, bool, int, int>, std::vector<const Mesh::Face*>> chunks;
  for (const Mesh::Face& face : whole.faces) {
    Bounds bounds;
    bool translucent = false;
    for (const std::uint32_t corner : face.corners) {
      bounds.Add(whole.vertices[corner].position);
      // One corner with alpha below 1 makes the whole face translucent.
      translucent |= whole.vertices[corner].color.a < 1;
    }
    // Floor keeps the squares even across zero: a centre at -0.3 goes to square -1 and one at 0.3
    // to square 0, where truncation would put both in 0.
    const glm::ivec3 square = cut ? glm::ivec3(glm::floor(bounds.Center() / kChunkSize)) : glm::ivec3(0);
    chunks[{translucent, cut && spread(bounds) > kChunkSize, square.x, square.z}].push_back(&face);
  }
  return chunks;
}

}  // namespace

Mesh::Mesh(const Props& solids) {
  Chunk whole;
  AddItems(whole, solids, {});
  m_bounds = whole.bounds;

  struct Copy {
    const Chunk* chunk = nullptr;
    std::uint32_t index = 0;
  };
  std::vector<Copy> copies(whole.vertices.size());
  // Holds pointers into whole.faces, so `whole` must not change from here on.
  const auto sorted = SortIntoChunks(whole);
  // Copy compares and keeps chunk addresses, which would break if m_chunks moved while growing.
  m_chunks.reserve(sorted.size());
  for (const auto& [key, faces] : sorted) {
    Chunk& chunk = m_chunks.emplace_back();
    chunk.translucent = std::get<0>(key);
    for (const Face* face : faces) {
      for (std::uint32_t& corner : chunk.faces.emplace_back(*face).corners) {
        Copy& copy = copies[corner];
        // A vertex on the border of several chunks is copied into each, but only once per chunk.
        // Chunks are filled one after another, so remembering the latest copy is enough.
        if (copy.chunk != &chunk) {
          copy = {&chunk, static_cast<std::uint32_t>(chunk.vertices.size())};
          chunk.bounds.Add(chunk.vertices.emplace_back(whole.vertices[corner]).position);
        }
        corner = copy.index;
      }
    }
  }
}

std::shared_ptr<const Mesh> Mesh::Shared(const Props& solids) {
  return solids.Cached<Mesh>([](const Props& props) { return Mesh(props); });
}

int Mesh::TriangleCount() const {
  std::size_t count = 0;
  for (const Chunk& chunk : m_chunks) count += chunk.faces.size();
  return static_cast<int>(count);
}

}  // namespace pebblor
