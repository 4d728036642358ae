/*
 * Draws small scenes on a screen of 120 by 160 and checks pixels, triangle counts and draw calls.
 * Model turns a Lua snippet into a node, Draw returns the figures of the last picture it makes,
 * and ColorAt draws once more before it reads a pixel back. Geometry that stands still is merged
 * after enough pictures, so tests draw kSettled of them before they change something merged.
 */
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

// Enough pictures for what stands still to be merged.
constexpr int kSettled = 25;

class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    engine->SetScreenSize({120, 160});
    // About 14.14 back from the origin along the view direction, so the world's origin falls on
    // the middle of the screen.
    Build("return { 'Eye', pos = { -5.736, 10, -8.192 }, rot = { 45, 35, 0 }, Camera = { background = '#000000' } }");
  }

  Node& Model(std::string_view node) { return *Build(fmt::format("local s = require('solids') return {}", node)); }

  FrameStats Draw(int pictures = 1) {
    for (int i = 1; i < pictures; ++i) Renderer::Draw();
    return Renderer::Draw();
  }

  // The next picture's colour at a point of the world, as 0xRRGGBB.
  int ColorAt(Vec3 point) {
    Draw();
    const glm::ivec2 at(Camera::Main()->WorldToScreen(point));
    // Pixels are stored row by row, so a row is skipped per unit of y. A point off the end of the
    // picture throws instead of reading past it.
    const Renderer::Pixel pixel = Renderer::ReadPixels().at(at.y * ToInt(Screen::Size().x) + at.x);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }
};

TEST_F(RendererTest, TheCameraMapsBetweenWorldAndScreen) {
  const Camera& camera = *Camera::Main();
  EXPECT_LT(glm::distance(camera.WorldToScreen(Vec3(0)), Vec2(60, 80)), 0.1f);
  // Three units right and four up in the view's plane reach the corner, so a unit is 20 pixels and
  // y grows upwards.
  EXPECT_LT(glm::distance(camera.WorldToScreen(FromEuler({45, 35, 0}) * Vec3(3, 4, 0)), Vec2(120, 160)), 0.1f);
  const Vec3 point(1, 2, -3);
  const Ray ray = camera.ScreenRay(camera.WorldToScreen(point));
  EXPECT_LT(glm::distance(glm::normalize(point - ray.origin), ray.direction), 1e-4f);
}

TEST_F(RendererTest, AChangeToMergedGeometryShowsInTheNextPicture) {
  const std::pair<std::function<void(Node&)>, int> changes[] = {
      {[](Node& node) { node.SetActive(false); }, 0},
      {[](Node& node) { node.Destroy(); }, 0},
      {[](Node& node) { node.SetPosition(kRight * 3.f); }, 0},
      {[](Node& node) { node.SetLocalScale(0); }, 0},
      {[](Node& node) { node.Get<MeshRenderer>("Top").OwnMaterial().SetColor(Color::Rgb(0x00FF00)); }, 0x00FF00},
  };
  for (const auto& [change, expected] : changes) {
    // The glow keeps lighting out of the colour, so it can be compared exactly.
    Node& node = Model("{ 'Slab', { 'Top', Mesh = { s.box { 1, 0.1, 1, '#FFFF00', glow = 1 } } } }");
    Draw(kSettled);
    ASSERT_EQ(ColorAt(Vec3(0)), 0xFFFF00);
    change(node);
    // ColorAt draws just one picture, so the merged copy must not outlive the change even by one.
    EXPECT_EQ(ColorAt(Vec3(0)), expected);
    node.SetActive(false);
  }
}

TEST_F(RendererTest, StillAndMovingThingsCastShadowsThatLeaveWithThem) {
  Model("{ 'Ground', Mesh = { s.patch { 20, 20, '#808080' } } }");
  const Vec3 spot(0.7f, 0, -0.1f);
  const int lit = ColorAt(spot);
  EXPECT_NEAR(lit >> 16, 0x80, 2);

  Node& tower = Model("{ 'Tower', Mesh = { s.box { 0.6, 2, 0.6, '#FF0000' } } }");
  // The tower reaches 0.3 from its middle and the spot is 0.7 away, so the shadow alone darkens
  // it.
  const int shaded = ColorAt(spot);
  EXPECT_NEAR(shaded >> 16, 0x80 * 0.66f, 2);
  Draw(kSettled);
  // Once merged, the tower must cast the same shadow as while it counted as moving.
  EXPECT_EQ(ColorAt(spot), shaded);
  tower.SetPosition({0, 0, 3});
  EXPECT_EQ(ColorAt(spot), lit);
}

TEST_F(RendererTest, WideSceneryIsCulledAndFollowsTheCamera) {
  Model("{ 'Forest', Mesh = { s.row(41, { 1, 0, 0 }, s.row(41, { 0, 0, 1 }, s.box { 0.5, 0.1, 0.5, glow = 1 })) } }");
  // The whole forest is one node's mesh of 20172 triangles. Fewer than 2017 may be drawn, so
  // culling has to work on parts of a mesh.
  EXPECT_LT(Draw(kSettled).triangles, 41 * 41 * 12 / 10);
  Node& eye = Camera::Main()->GetNode();
  eye.SetPosition(eye.Position() + Vec3(15, 0, 15));
  EXPECT_EQ(ColorAt({15, 0.1f, 15}), 0xFFFFFF);
}

TEST_F(RendererTest, HundredsOfMovingMeshesTakeAFewCalls) {
  Model(R"({ 'Crowd',
    s.times(300, function(i) return { 'Unique', Mesh = { s.box { 0.1, i / 1000, 0.1 } } } end),
    s.times(100, function(i) return { 'Alike', pos = { i / 50, 0, 0 }, Mesh = { s.box { 0.4, 0.1, 0.4, '#0000FF', glow = 1 } } } end) })");
  // The first picture, so nothing has been merged yet. The 300 boxes of different heights and the
  // 100 equal ones must still share a few calls.
  const FrameStats stats = Draw();
  EXPECT_EQ(stats.triangles, 400 * 12);
  EXPECT_LE(stats.drawCalls, 6);
  EXPECT_EQ(ColorAt({1.5f, 0.1f, 0}), 0x0000FF);
}

TEST_F(RendererTest, AShotThatCannotBeWrittenFails) {
  Renderer::SaveShot(temp.Path() / "shot.png");
  EXPECT_GT(std::filesystem::file_size(temp.Path() / "shot.png"), 0u);
  // The missing folder is not created; the failure has to reach the caller.
  EXPECT_THROW(Renderer::SaveShot(temp.Path() / "missing/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace pebblor
