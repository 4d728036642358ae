/*
 * Writes Lua files to a temporary data folder, loads them as templates and checks the nodes they
 * build, the errors that mistakes give and which files can be read. Make returns null when loading
 * fails, and TakeErrors then holds the message. Lamp records the properties it was given and how
 * many children its node had on creation.
 */
#include <gmock/gmock.h>

#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/core/Scene.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Lamp : public Component {
 public:
  Color color;
  Props shape;
  // Stays -1 until OnCreate runs, which tells a node that was not created yet from one without
  // children.
  int childrenAtCreation = -1;

 private:
  void Load(const Props& props) override {
    props.Expect({"color", "shape"});
    color = props.Get("color", Color{});
    shape = props["shape"];
  }
  void OnCreate() override { childrenAtCreation = GetNode().ChildCount(); }
};

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() {
    UseDataFolder(temp.Path());
    Template::Register<Lamp>();
  }

  Node* Make(const std::string& name, std::string_view lua) {
    temp.Write(name + ".lua", lua);
    const Template* loaded = Resources::LoadTemplate(name);
    return loaded ? loaded->Instantiate() : nullptr;
  }
};

TEST_F(TemplateTest, BuildsATreeThatCanBeCopied) {
  temp.Write("lib/kit.lua", "return { pair = function() return { { 'Left' }, { 'Right', tag = 'Btn' } } end }");
  Node* post = Make("Post", R"(return { "Post", pos = { 1, 2, 3 }, Lamp = { color = "#FF0000", shape = { 1, 2 } },
    require("kit").pair(), false, nil,
    { "Spare", active = false, { "Bulb", Lamp = { shape = { 1, 2 } } } } })");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->Name(), "Post(Clone)");
  // The list from the kit is spliced in as two children, false and nil are skipped, and Spare is
  // the third. They exist before the parent's components are created.
  EXPECT_EQ(post->Get<Lamp>("").childrenAtCreation, 3);
  // Bulb is under an inactive node, so it has its properties but has not been created.
  EXPECT_EQ(post->Get<Lamp>("Spare/Bulb").childrenAtCreation, -1);
  EXPECT_EQ(post->Get<Lamp>("Spare/Bulb").shape, post->Get<Lamp>("").shape);

  // Changed after the build, so the copy must come from the node as it is now and not from the
  // template.
  post->Get("Left").SetActive(false);
  const Node& copy = post->Clone(nullptr);
  EXPECT_FALSE(copy.Get("Left").ActiveSelf());
  EXPECT_EQ(copy.Get("Right").Tag(), "Btn");
  EXPECT_EQ(copy.Get("Spare/Bulb").Position(), Vec3(1, 2, 3));
  EXPECT_EQ(copy.Get<Lamp>("").color, Color::Rgb(0xFF0000));
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndPlace) {
  // A message gives the path of the node, then the component and the property. 0 / 0 is NaN and
  // 1e60 is beyond a float, so both are refused as a scale. The table that holds itself would
  // otherwise be followed without end.
  const std::pair<const char*, const char*> cases[] = {
      {"return { 'A', { 'B', Lamp = { colour = 'red' } } }", "/B: Lamp: colour"},
      {"return { 'A', { 'B', Lamp = { color = 'reddish' } } }", "/B: Lamp: color"},
      {"return { 'A', { 'B', Lamb = {} } }", "/B: Lamb"},
      {"return { 'A', { 'B', pos = { 1, 2 } } }", "/B: pos"},
      {"return { 'A', { 'B', scale = 0 / 0 } }", "/B: scale"},
      {"return { 'A', { 'B', scale = 1e60 } }", "/B: scale"},
      {"return { 'A', { 'B', RectMask = { soft = 1 } } }", "/B: RectMask: soft"},
      {"return { 'A', { 'B', Camera = { size = 0 } } }", "/B: Camera: size"},
      {"return { 'A', { 'B', { pos = 1 } } }", "/B: a child"},
      {"return { 'A',\n  oops }", ":2: unknown name 'oops'"},
      {"return {", ":1:"},
      {"return 7", "returns a node"},
      {"local t = { 'A' }; t[2] = t; return t", "holds itself"},
      {"return { 'A', os.time() }", "'os'"},
      {"return { 'A', load('return 1') }", "'load'"},
      {"return require('nothing')", "lib/nothing.lua"},
  };
  int number = 0;
  for (const auto& [lua, message] : cases) {
    // A file of its own for each case, so that the message can be matched to its name.
    const std::string name = "Broken" + std::to_string(++number);
    EXPECT_EQ(Make(name, lua), nullptr) << lua;
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(name + ".lua"), HasSubstr(message)))) << lua;
  }
  // A failed load leaves no half-built nodes in the scene.
  EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

TEST_F(TemplateTest, NothingOutsideTheDataFolderIsRead) {
  temp.Write("secret.txt", "1");
  temp.Write("data/open.txt", "2");
  // The data folder is now one level down, so the secret lies just outside. Neither a path with
  // ".." nor an absolute one may reach it.
  UseDataFolder(temp.Path() / "data");
  EXPECT_EQ(Resources::ReadFile("open.txt"), "2");
  EXPECT_FALSE(Resources::ReadFile("../secret.txt"));
  EXPECT_FALSE(Resources::ReadFile((temp.Path() / "secret.txt").string()));
}

}  // namespace
}  // namespace pebblor
