#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/core/Clock.h"
#include "platform/core/Registry.h"

namespace pebblor {

class KeyValueStore;

// All that an engine takes from outside itself. The same options and input give the same game.
struct EngineOptions {
  std::filesystem::path dataDir;
  // Empty keeps the saved state in memory only.
  std::filesystem::path saveDir;
  std::uint64_t seed = 1;
  Clock clock;
  glm::ivec2 screenSize{750, 1334};
  // The system's language, like "de", "pt_BR" or "zh_TW".
  std::string locale = "en";
  // Lines below this level are not printed.
  Log::Level logLevel = Log::Level::Info;
  // Hears every line of the log, printed or not.
  std::function<void(Log::Level, std::string_view)> logListener;
};

// One run of the game: it owns everything mutable and runs the frames. A process has one engine at a time.
class Engine {
 public:
  // Throws StartError when the save folder cannot be used.
  explicit Engine(EngineOptions options);
  ~Engine();

  static Engine& Current();
  static bool Exists();

  // Runs one frame, all but its drawing. `seconds` is the real time since the last one.
  void Step(float seconds);
  // Tells the components, then commits what they saved.
  void SetFocus(bool focused);
  void Quit();

  const EngineOptions& Options() const { return m_options; }
  Clock& WallClock() { return m_options.clock; }
  KeyValueStore& Store() { return *m_store; }
  void SetScreenSize(glm::ivec2 pixels) { m_options.screenSize = pixels; }

 private:
  EngineOptions m_options;
  std::unique_ptr<KeyValueStore> m_store;
  bool m_focused = true;
  bool m_quit = false;
};

}  // namespace pebblor
