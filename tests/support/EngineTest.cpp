/*
 * Gives each test an engine whose virtual clock starts at noon on 10 March 2025 and moves as the
 * test steps it. A listener copies each logged line into `log`, and errors also into a private
 * list that must be empty at the end. A changed option takes effect at the next restart, which
 * builds a new engine from `options`.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include "platform/content/ContentReader.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"

namespace pebblor {

namespace fs = std::filesystem;

EngineOptions TestOptions() {
  using namespace std::chrono;
  EngineOptions options;
  options.dataDir = Resources::FindDataDir();
  options.clock = Clock(sys_days(2025y / March / 10) + 12h);
  options.logLevel = Log::Level::Error;
  return options;
}

EngineTest::EngineTest() : options(TestOptions()) {
  options.logListener = [this](Log::Level level, std::string_view line) {
    log.emplace_back(line);
    if (level == Log::Level::Error) m_errors.emplace_back(line);
  };
  engine = std::make_unique<Engine>(options);
}

EngineTest::~EngineTest() {
  // The engine goes first, so that errors logged while it shuts down are checked as well.
  engine.reset();
  EXPECT_THAT(m_errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Restart() {
  if (engine) {
    engine->Quit();
    options.clock = engine->WallClock();
    engine.reset();
  }
  engine = std::make_unique<Engine>(options);
}

void EngineTest::UseSaveFolder() {
  options.saveDir = temp.Path() / "save";
  Restart();
}

void EngineTest::UseDataFolder(const fs::path& folder) {
  options.dataDir = folder;
  Restart();
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine->Step(kFrame);
}

void EngineTest::Wait(float seconds, float frameTime) {
  // Rounds to whole frames: 0.5 seconds at 1/60 make 30 steps.
  for (long left = std::lround(seconds / frameTime); left > 0; --left) engine->Step(frameTime);
}

Node* EngineTest::Build(std::string_view lua, Node* parent) {
  const std::string file = "test.lua";
  return Template(file, Registry::Get<ContentReader>().Run(lua, file)).Instantiate(parent);
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(m_errors, {}); }

}  // namespace pebblor
