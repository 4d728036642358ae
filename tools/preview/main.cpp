/*
 * Turns the command line into one PNG: main fills the settings and hands them to Preview, which
 * builds the main scene, puts the templates in it, steps the engine and saves the shot. The scene
 * has to come first, since it is the source of the canvas that takes the "ui/" templates. Errors
 * end in main, as a line on stderr and exit code 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace pebblor {
namespace {

struct Settings {
  std::vector<std::string> templates;
  std::vector<std::string> shown;
  std::string out = "preview.png";
  std::array<float, 2> at{0, 0};
  std::array<int, 2> screen{600, 600};
  float size = 2;
  float yaw = 0;
  float apart = 0;
  float wait = 0;
};

// A failed load and a failed instantiation end in the same exception, so callers can use the
// result without a null check.
Node& Make(const std::string& path, Node* parent = nullptr) {
  const Template* source = Resources::LoadTemplate(path);
  Node* node = source ? source->Instantiate(parent) : nullptr;
  if (!node) throw ContentError("cannot load data/" + path + ".lua");
  return *node;
}

// Slides the camera back from the ground point along its own view, keeping its height and angle.
// At height 10 with a forward y of -0.5 the factor is -20, which gives y = -0.5 * -20 = 10. A
// level camera would divide by zero.
void Aim(Camera& camera, const Settings& settings) {
  Node& node = camera.GetNode();
  node.SetPosition(Vec3(settings.at[0], 0, settings.at[1]) + node.Forward() * (node.Position().y / node.Forward().y));
  camera.SetSize(settings.size);
}

void Preview(const Settings& settings) {
  EngineOptions options;
  options.dataDir = Resources::FindDataDir();
  options.screenSize = {settings.screen[0], settings.screen[1]};
  Engine engine(std::move(options));
  Template::SkipUnknownComponents();

  Node& canvas = Make("Scenes/Main").Get("UIRoot/NormalPanel");
  Aim(*Camera::Main(), settings);
  const Vec3 step = Camera::Main()->GetNode().Rotation() * kRight * settings.apart;
  // Centres the row on the spot aimed at: three templates start at -1 step and end at +1, a single
  // one gets no offset.
  Vec3 offset = step * (0.5f - 0.5f * static_cast<float>(settings.templates.size()));
  for (const std::string& path : settings.templates) {
    Node& node = Make(path, path.starts_with("ui/") ? &canvas : nullptr);
    node.SetPosition(node.Position() + offset);
    // Multiplied from the left, so the turn is about the upright axis even when the template
    // itself is tilted.
    node.SetRotation(FromEuler({0, settings.yaw, 0}) * node.Rotation());
    offset += step;
    for (const std::string& child : settings.shown) {
      // The names apply to each template, so one that lacks such a child is passed over.
      if (Node* found = node.Find(child)) found->SetActive(true);
    }
  }

  constexpr float kFrame = 1.f / 60;
  // Counts down to 0 inclusive, so a wait of 0 still runs one frame before the shot.
  for (int frames = ToInt(settings.wait / kFrame); frames >= 0; --frames) engine.Step(kFrame);
  const FrameStats stats = Renderer::SaveShot(settings.out);
  std::printf("%d triangles, %d draw calls\n", stats.triangles, stats.drawCalls);
}

}  // namespace
}  // namespace pebblor

int main(int argc, char** argv) {
  try {
    pebblor::Settings settings;
    CLI::App app("Draws templates under the game's camera, without the game.", "pebblor-preview");
    app.add_option("TEMPLATE", settings.templates, "Paths under data/, without .lua")->required();
    app.add_option("--out", settings.out, "The PNG to write")->capture_default_str();
    app.add_option("--at", settings.at, "The point of the ground to look at, as X,Z")->delimiter(',');
    app.add_option("--screen", settings.screen, "The picture's size, as WxH")->delimiter('x');
    app.add_option("--size", settings.size, "The camera's size")->capture_default_str();
    app.add_option("--yaw", settings.yaw, "Turns the templates");
    app.add_option("--apart", settings.apart, "Puts them side by side, this far apart");
    app.add_option("--show", settings.shown, "Activates these children");
    app.add_option("--wait", settings.wait, "Seconds to run first");
    // Returns from main on bad arguments and on --help.
    CLI11_PARSE(app, argc, argv);

    pebblor::Preview(settings);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pebblor-preview: %s\n", error.what());
    return 1;
  }
}
