/*
 * Builds solids from Lua text and checks their volume, the direction of their faces, their
 * triangle counts and the errors for wrong input. MeshOf wraps each solid in a node called Thing
 * and hands back the mesh of its renderer, so the tests work on the triangles a game would draw.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "platform/core/Node.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class MeshTest : public EngineTest {
 protected:
  const Mesh& MeshOf(std::string_view solids) {
    // Doubled braces are literal ones in fmt; the single pair takes the solid.
    return Build(fmt::format("local s = require('solids') return {{ 'Thing', Mesh = {{ {} }} }}", solids))
        ->GetComponent<MeshRenderer>()
        ->GetMesh();
  }
};

// Measured from a point off the solid, the volume comes out right only when there are no holes and all faces point out.
TEST_F(MeshTest, SolidsAreClosedAndFaceOutwards) {
  // Volumes come from geometry: a box tapered to a point holds a third of 1 * 3 * 1, however far
  // its top is shifted, and the mirrored pair at scale 2 holds 2 * 8.
  const std::pair<const char*, float> cases[] = {
      {"s.box { 1, 2, 3 }", 6},
      {"s.box { 1, 1, 1, bevel = 0.1 }", 0.945f},
      {"s.box { 1, 3, 1, taper = 0, shift = { 1, 0 } }", 1},
      {"s.wedge { 1, 2, 3 }", 3},
      {"s.cylinder { 1, 2, segments = 64, axis = 'x' }", 2 * kPi},
      {"s.cone { 1, 3, segments = 64, axis = 'z' }", kPi},
      {"s.sphere { 1, segments = 64, flat = true }", 4 * kPi / 3},
      {"s.torus { 2, 0.5, segments = 64, sides = 64 }", kPi * kPi},
      {"s.lathe { { { 1, 0 }, { 2, 0 }, { 2, 1 }, { 1, 1 }, { 1, 0 } }, segments = 64 }", 3 * kPi},
      {"s.extrude { { { 0, 0 }, { 0, 2 }, { 1, 2 }, { 1, 1 }, { 2, 1 }, { 2, 0 }, { 1, 0 }, { 0, 0 } }, 2 }", 6},
      {"s.pipe { { { 0, 0, 0 }, { 0, 1, 0 }, { 0, 2, 0 } }, 1, segments = 64 }", 2 * kPi},
      {"s.mirror { rot = { 10, 20, 30 }, scale = 2, s.box { 1, 1, 1, pos = { 4, 0, 0 } } }", 16},
  };
  for (const auto& [solid, expected] : cases) {
    float volume = 0;
    for (const Mesh::Chunk& chunk : MeshOf(solid).Chunks()) {
      for (const Mesh::Face& face : chunk.faces) {
        const Mesh::Vertex& corner = chunk.vertices[face.corners[0]];
        // The normal is twice as long as the triangle's area, so a sixth of the product is the
        // signed volume of the pyramid from the point to that face.
        volume += glm::dot(corner.position - Vec3(5, 6, 7), face.normal) / 6;
        EXPECT_GE(glm::dot(corner.normal, face.normal), -1e-6f) << solid;
      }
    }
    // Round solids have 64 flat sides; a circle made so is about 0.16 percent too small.
    EXPECT_NEAR(volume, expected, expected * 0.01f) << solid;
  }
}

TEST_F(MeshTest, DroppedSidesCostNoTriangles) {
  // Six sides of two triangles make 12; two dropped sides save four.
  EXPECT_EQ(MeshOf("s.box { 1, 1, 1, drop = { 'bottom', 'front' } }").TriangleCount(), 8);
  EXPECT_EQ(MeshOf("s.block { 1, 1, 1, drop = 'bottom' }").TriangleCount(), 30);
}

TEST_F(MeshTest, AMistakeNamesItsNodeAndLeavesTheMeshEmpty) {
  for (const auto& [solid, word] : {std::pair{"s.box { 1, 1, 1, bevil = 1 }", "bevil"},
                                    {"s.cylinder { 1 }", "height"},
                                    {"s.polygon { { { 0, 0 }, { 1, 1 } } }", "points"}}) {
    // The node is still built, with an empty mesh, or MeshOf could not return one.
    EXPECT_EQ(MeshOf(solid).TriangleCount(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(testing::HasSubstr("Thing"), testing::HasSubstr(word))));
  }
}

}  // namespace
}  // namespace pebblor
