/*
 * Checks the game's data files against what the code expects of them: templates can be made and
 * their meshes load, houses have both models, pooled names don't clash and sprites aren't blank.
 * Files supplies three of the four tests with paths in the form that the loaders take.
 */
#include <algorithm>
#include <filesystem>

#include "app/Wiring.h"
#include "platform/base/Bitmap.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Sprite.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

namespace fs = std::filesystem;

class ContentTest : public EngineTest {
 protected:
  // Paths from the data folder, without their ending.
  std::vector<std::string> Files(const char* folder, const char* ending) const {
    std::vector<std::string> paths;
    for (const fs::path& file : fs::recursive_directory_iterator(options.dataDir / folder)) {
      // For example, Atlas/a/b.svg in the data folder becomes Atlas/a/b.
      if (file.extension() == ending) paths.push_back(file.lexically_relative(options.dataDir).replace_extension());
    }
    // A loop over no files would pass without checking anything, so an empty result is a failure
    // in itself.
    EXPECT_FALSE(paths.empty()) << folder;
    return paths;
  }
};

TEST_F(ContentTest, EveryTemplateLoadsWithAllItsMeshes) {
  RegisterGameComponents();
  Node& shelf = Node::Create("shelf");
  shelf.SetActive(false);
  for (const char* folder : {"Templates", "ui", "outside", "SDKBundle", "Scenes"}) {
    for (const std::string& path : Files(folder, ".lua")) {
      // What is missing or wrong throws, and names it.
      Node& node = Resources::RequireTemplate(path).Make(&shelf);
      // The result is dropped, as the call is made only so that a mesh that can't be had throws.
      for (MeshRenderer* renderer : node.GetComponentsInChildren<MeshRenderer>()) renderer->GetMesh();
    }
  }
}

TEST_F(ContentTest, EveryHouseOfTheTownHasBothItsModels) {
  RegisterGameComponents();
  Node& shelf = Node::Create("shelf");
  shelf.SetActive(false);
  int houses = 0;
  for (const Node* node : Resources::RequireTemplate("Templates/Building/Building_1").Make(&shelf).Descendants()) {
    if (!node->Name().starts_with("House_")) continue;
    ++houses;
    for (const char* folder : {"Model", "ModelComplete"}) {
      EXPECT_TRUE(Resources::Locate(fmt::format("Templates/Building/{}/{}.lua", folder, node->Name())))
          << folder << " of " << node->Path();
    }
  }
  // If no node had the prefix, the loop above would check nothing and still pass.
  EXPECT_GT(houses, 0);
}

TEST_F(ContentTest, PooledTemplatesHaveNamesOfTheirOwn) {
  std::map<std::string, std::string> byName;
  for (const std::string& path : Files("Templates", ".lua")) {
    // The pool is asked for Templates/<folder>/<name>, and files the object under the name alone.
    const std::size_t afterFolder = path.find('/', path.find('/') + 1);
    // In Templates/Building/House_1 the slashes are at 9 and 18, so the name is House_1. A path
    // with one slash, such as Templates/Coin, gives Coin.
    const std::string name = path.substr((afterFolder == std::string::npos ? path.find('/') : afterFolder) + 1);
    // When the name is taken, emplace keeps the earlier path, so the failure can name both files.
    const auto [known, isNew] = byName.emplace(name, path);
    EXPECT_TRUE(isNew) << path << " and " << known->second;
  }
}

TEST_F(ContentTest, EverySpriteDrawsSomething) {
  for (const std::string& path : Files("Atlas", ".svg")) {
    const Sprite* sprite = Sprite::Load(path);
    // ASSERT ends the test here, since the next line dereferences the sprite.
    ASSERT_TRUE(sprite) << path;
    EXPECT_TRUE(std::ranges::any_of(sprite->Rasterize(32).pixels, [](Bitmap::Pixel pixel) { return pixel.a > 0; }))
        << path;
  }
}

}  // namespace
}  // namespace pebblor
