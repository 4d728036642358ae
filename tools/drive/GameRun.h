#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace pebblor {

class KeyValueStore;

// The real game without a display, on a virtual clock. It is started at once, and quits normally when this ends.
class GameRun {
 public:
  explicit GameRun(EngineOptions options);
  GameRun(const GameRun&) = delete;
  ~GameRun();

  // Quits, lets `edit` change the saved state, and starts the game again with the wall clock moved by `seconds`, which
  // may be negative: where it was, by default.
  void Restart(const std::function<void(KeyValueStore&)>& edit = nullptr, double seconds = 0);
  // The same, but the game ends as a killed process does: between two frames, told nothing, and with only what the
  // frames have committed saved.
  void Kill(const std::function<void(KeyValueStore&)>& edit = nullptr, double seconds = 0);
  // Quits, lets `change` do what a player might to the save folder while no game holds it, and starts again.
  void RestartWithFolder(const std::function<void(const std::filesystem::path& folder)>& change);

  void Frame();
  void Wait(double seconds);
  // Returns whether it came true within that many seconds.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);
  // Loses focus, moves the wall clock, and regains focus.
  void Away(double seconds);

  float FrameTime() const { return m_frameTime; }
  void SetFrameRate(float framesPerSecond) { m_frameTime = 1 / framesPerSecond; }
  float FrameRate() const { return 1 / m_frameTime; }

  // What the game has logged as errors since the last call.
  std::vector<std::string> TakeErrors();

 private:
  void Start(const std::function<void(KeyValueStore&)>& edit, double seconds = 0);
  void Quit();
  void Drop();

  EngineOptions m_options;
  std::vector<std::string> m_errors;
  std::unique_ptr<Engine> m_engine;
  float m_frameTime = 1.f / 60;
};

}  // namespace pebblor
