#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/TempDir.h"
#include "platform/core/Engine.h"

namespace pebblor {

class Node;

// The game's data, a virtual clock, a save in memory, and a log that prints only errors.
EngineOptions TestOptions();

// A test with an engine on a virtual clock, the game's data and a save in memory. It fails on any logged error that it
// has not taken.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  EngineTest();
  ~EngineTest() override;

  // Quits and starts a new engine from `options`, with the wall clock where it was. For the saved state to last, call
  // UseSaveFolder first.
  void Restart();
  // Both restart.
  void UseSaveFolder();
  void UseDataFolder(const std::filesystem::path& folder);

  void Frames(int count = 1);
  void Wait(float seconds, float frameTime = kFrame);
  // Builds a node from the text of a template.
  Node* Build(std::string_view lua, Node* parent = nullptr);

  std::vector<std::string> TakeErrors();

  EngineOptions options;
  TempDir temp;
  // Every line, of any level.
  std::vector<std::string> log;
  std::unique_ptr<Engine> engine;

 private:
  std::vector<std::string> m_errors;
};

}  // namespace pebblor
