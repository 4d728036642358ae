// Draws the pictures of the order window: each child of data/Templates/Building/Portraits.lua becomes an SVG sprite.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace pebblor {
namespace {

constexpr Vec2 kPictureSize{440, 380};
constexpr float kMargin = 4;
// Lower and more from the front than the game's camera.
constexpr Vec3 kViewAngles{24, 32, 0};
constexpr Vec3 kTowardsLight{-0.55f, 0.75f, -0.36f};
constexpr Vec3 kAmbient{0.72f, 0.71f, 0.78f};
constexpr Vec3 kSunlight{0.38f, 0.37f, 0.26f};
// Points nearer than this to a plane lie in it.
constexpr float kFlat = 5e-4f;

// A convex polygon that faces the viewer, in the viewer's space.
struct Facet {
  std::vector<Vec3> corners;
  Vec3 normal;
  std::string color;

  float HeightOf(Vec3 point) const { return dot(point - corners[0], normal); }
  float Area() const { return length(cross(corners[1] - corners[0], corners[2] - corners[0])); }
};

std::string Shade(const Mesh::Vertex& vertex, Vec3 normal) {
  const Vec3 light = kAmbient + kSunlight * std::max(dot(normal, kTowardsLight), 0.f);
  const glm::ivec3 rgb = glm::min(Vec3(vertex.color) * Lerp(light, Vec3(1), vertex.glow), 1.f) * 255.f;
  return fmt::format("#{:02X}{:02X}{:02X}", rgb.r, rgb.g, rgb.b);
}

std::vector<Facet> FacetsOf(Node& subject) {
  const Quat toView = inverse(FromEuler(kViewAngles));
  std::vector<Facet> facets;
  for (MeshRenderer* renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
    const Node& node = renderer->GetNode();
    for (const Mesh::Chunk& chunk : renderer->GetMesh().Chunks()) {
      for (const Mesh::Face& face : chunk.faces) {
        const Vec3 normal = node.Rotation() * normalize(face.normal);
        Facet facet{{}, toView * normal, Shade(chunk.vertices[face.corners[0]], normal)};
        for (const auto corner : face.corners) {
          facet.corners.push_back(toView * node.ToWorld(chunk.vertices[corner].position));
        }
        if (facet.normal.z < 0) facets.push_back(std::move(facet));
      }
    }
  }
  return facets;
}

// The part of `facet` on one side of the plane of `knife`: 1 is in front, -1 behind.
Facet Clipped(const Facet& facet, const Facet& knife, float side) {
  Facet part{{}, facet.normal, facet.color};
  for (Vec3 from = facet.corners.back(); const Vec3 to : facet.corners) {
    const float start = knife.HeightOf(from) * side;
    const float end = knife.HeightOf(to) * side;
    if ((start < 0) != (end < 0)) part.corners.push_back(Lerp(from, to, start / (start - end)));
    if (end >= 0) part.corners.push_back(to);
    from = to;
  }
  return part;
}

// Space is halved again and again along the plane of the first facet, and facets that cross it are cut.
void SortFarToNear(const std::vector<Facet>& facets, std::vector<Facet>& sorted) {
  if (facets.empty()) return;
  const Facet& knife = facets.front();
  std::vector<Facet> behind;
  std::vector<Facet> level{knife};
  std::vector<Facet> before;
  for (const Facet& facet : facets | std::views::drop(1)) {
    const auto [lowest, highest] =
        std::ranges::minmax(facet.corners | std::views::transform([&](Vec3 corner) { return knife.HeightOf(corner); }));
    if (lowest < -kFlat && highest > kFlat) {
      behind.push_back(Clipped(facet, knife, -1));
      before.push_back(Clipped(facet, knife, 1));
    } else {
      (lowest < -kFlat ? behind : highest > kFlat ? before : level).push_back(facet);
    }
  }
  SortFarToNear(behind, sorted);
  sorted.insert(sorted.end(), level.begin(), level.end());
  SortFarToNear(before, sorted);
}

Rect ExtentOf(const std::vector<Facet>& facets) {
  Bounds bounds;
  for (const Facet& facet : facets) {
    for (const Vec3 corner : facet.corners) bounds.Add(corner);
  }
  return {Vec2(bounds.min), Vec2(bounds.max)};
}

// The subject fills the picture and stands on its lower edge. A hairline round each facet closes the seams.
std::string Svg(const std::vector<Facet>& facets) {
  const Rect extent = ExtentOf(facets);
  const Vec2 fit = (kPictureSize - 2 * kMargin) / extent.Size();
  const float scale = std::min(fit.x, fit.y);

  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                R"(<g stroke-width="0.9" stroke-linejoin="round">)",
                                kPictureSize.x, kPictureSize.y);
  std::string_view color;
  for (const Facet& facet : facets) {
    if (facet.color != color) {
      svg += fmt::format("{0}\n<path fill=\"{1}\" stroke=\"{1}\" d=\"", color.empty() ? "" : "\"/>", facet.color);
      color = facet.color;
    }
    for (char command = 'M'; const Vec3 corner : facet.corners) {
      svg += fmt::format("{}{:.1f} {:.1f}", std::exchange(command, ' '),
                         kPictureSize.x / 2 + (corner.x - extent.Center().x) * scale,
                         kPictureSize.y - kMargin - (corner.y - extent.min.y) * scale);
    }
    svg += 'Z';
  }
  return svg + "\"/>\n</g></svg>\n";
}

void DrawAll() {
  EngineOptions options;
  const std::filesystem::path dataDir = options.dataDir = Resources::FindDataDir();
  const Engine engine(std::move(options));
  const Template* source = Resources::LoadTemplate("Templates/Building/Portraits");
  const Node* subjects = source ? source->Instantiate(nullptr) : nullptr;
  if (!subjects) throw ContentError("cannot load the portraits");

  for (Node& subject : subjects->Children()) {
    std::vector<Facet> facets = FacetsOf(subject);
    // Large planes first make for few cuts.
    std::ranges::stable_sort(facets, std::greater(), &Facet::Area);
    std::vector<Facet> sorted;
    SortFarToNear(facets, sorted);
    std::ofstream file(dataDir / "Atlas/House" / (subject.Name() + ".svg"));
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << Svg(sorted) << std::flush;
  }
}

}  // namespace
}  // namespace pebblor

int main() {
  try {
    pebblor::DrawAll();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pebblor-portrait: %s\n", error.what());
    return 1;
  }
}
