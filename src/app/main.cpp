/*
 * Reads the command line, then builds the window, the engine and the game in turn and runs the
 * frames until the window is done. Failures travel as exceptions to main, which prints the message
 * and returns 1.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/ScreenSize.h"
#include "platform/base/Version.h"
#include "platform/content/Resources.h"
#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "platform/host/Window.h"
#include "platform/store/KeyValueStore.h"

namespace pebblor {
namespace {

constexpr const char* kTitle = "Pebblor";

void Play(const std::string& saveDir, const std::string& size) {
  // Parsed first, so a bad size is reported before any window appears.
  const auto wantedSize = size.empty() ? std::nullopt : std::optional(ParseScreenSize(size));
  EngineOptions options;
  options.dataDir = Resources::FindDataDir();
  options.saveDir = saveDir.empty() ? Host::UserDataDir("pebblor") : std::filesystem::path(saveDir);
  options.seed = std::random_device()();

  // The window comes before the engine because the engine's options need its picture size. Locals
  // are destroyed in reverse order, so the engine also goes first while the window still exists.
  Window window(kTitle, wantedSize);
  options.screenSize = window.PictureSize();
  options.locale = Host::Locale();

  Engine engine(std::move(options));
  // Shown before the game starts, so the player reads the store's notice first.
  if (const auto& notice = engine.Store().Notice()) Host::ShowError(kTitle, *notice);
  StartGame();
  window.Run(engine);
}

}  // namespace
}  // namespace pebblor

int main(int argc, char** argv) {
  // An error that nothing else caught still ends the game with its message, after the game has been taken down.
  try {
    std::string saveDir;
    std::string size;
    CLI::App app("Pebblor: dig sand, make bricks, build a town.", "pebblor");
    app.set_version_flag("--version", std::string("Pebblor ") + pebblor::AppVersion());
    app.add_option("--save-dir", saveDir, "Keep the saved game here, not in your data folder")->type_name("DIR");
    app.add_option("--size", size, "The window's size in pixels, like 450x800")->type_name("WxH");
    // This macro returns from main by itself for --help, --version and wrong arguments, so Play is
    // not reached then.
    CLI11_PARSE(app, argc, argv);

    pebblor::Play(saveDir, size);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pebblor: %s\n", error.what());
    return 1;
  }
}
