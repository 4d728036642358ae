#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "framework/LocalSave.h"
#include "framework/bus/Send.h"
#include "model/Fakes.h"
#include "support/EngineTest.h"

namespace pebblor {

// A test of the model with no scene and no windows. Write the save through LocalSave, then call Start. From then on
// frames run the central tick, and losing focus or quitting flushes the save.
class ModelTest : public EngineTest {
 protected:
  // In play, past the tutorial.
  void Start();
  // The two halves of a launch, which leave the tutorial to the save.
  void StartModel();
  void StartPlay();
  // Quits and starts again, with what was saved. Messages are no longer heard.
  void Relaunch();
  // The same, up to where the model would start.
  void RestartWithSave();

  // Replaces a table for this test. Its first line is the column names, and '|' stands for a tab. It restarts the
  // engine, so call it first.
  void UseTable(std::string_view name, std::string text);
  // Loses focus, moves the wall clock, and regains focus.
  void Away(double seconds);
  // Goes through the loading screen into another world.
  void EnterWorld(int worldID);

  // Adds those messages to `heard` from now on.
  void Hear(std::initializer_list<SendType> types);
  std::vector<SendType> TakeHeard() { return std::exchange(heard, {}); }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  // A saved value as text, whatever its type; empty when absent.
  std::string SavedText(std::string_view key) const;

  // To the stage and the screens, in order.
  std::vector<std::string> calls;
  FakeStage* stage = nullptr;
  std::vector<SendType> heard;
  // Cleared by a restart.
  Listeners listeners;

  ~ModelTest() override;
};

}  // namespace pebblor
