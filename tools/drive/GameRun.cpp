/*
 * Owns the engine and builds a new one for each restart, carrying the options over from the old
 * one. Restart and RestartWithFolder end the game through Quit, while Kill goes straight to Drop,
 * and all of them come back through Start. Waiting is counted in frames of a fixed length, not in
 * real time.
 */
#include "drive/GameRun.h"

#include <cmath>
#include <utility>

#include "app/Game.h"
#include "drive/DriveError.h"
#include "platform/base/Format.h"

namespace pebblor {
namespace {

// Tries the move on a copy of the clock. Callers do this first, so a refused move throws while the
// running game is still untouched.
void RequireClockMove(Clock clock, double seconds) {
  if (!clock.Advance(seconds)) {
    throw DriveError(Format("the clock cannot move by {0} s: it holds the years 1970 to 9999", seconds));
  }
}

}  // namespace

GameRun::GameRun(EngineOptions options) : m_options(std::move(options)) {
  m_options.logListener = [this, listener = m_options.logListener](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) m_errors.emplace_back(line);
    if (listener) listener(level, line);
  };
  Start(nullptr);
}

GameRun::~GameRun() { Quit(); }

void GameRun::Restart(const std::function<void(KeyValueStore&)>& edit, double seconds) {
  RequireClockMove(m_engine->WallClock(), seconds);
  Quit();
  Start(edit, seconds);
}

void GameRun::Kill(const std::function<void(KeyValueStore&)>& edit, double seconds) {
  RequireClockMove(m_engine->WallClock(), seconds);
  Drop();
  Start(edit, seconds);
}

void GameRun::RestartWithFolder(const std::function<void(const std::filesystem::path& folder)>& change) {
  Quit();
  change(m_options.saveDir);
  Start(nullptr);
}

void GameRun::Start(const std::function<void(KeyValueStore&)>& edit, double seconds) {
  m_options.clock.Advance(seconds);
  m_engine = std::make_unique<Engine>(m_options);
  // The store exists only once the engine does, and the edit must be done before StartGame for the
  // game to start on the changed values.
  if (edit) edit(m_engine->Store());
  StartGame();
}

void GameRun::Quit() {
  if (m_engine) m_engine->Quit();
  Drop();
}

// The store writes nothing when it is destroyed, so what the last frames did not commit is lost.
void GameRun::Drop() {
  if (!m_engine) return;
  // Start advances the clock in these options, so they are read back before the engine is
  // destroyed.
  m_options = m_engine->Options();
  m_engine.reset();
}

void GameRun::Frame() { m_engine->Step(m_frameTime); }

void GameRun::Wait(double seconds) {
  for (auto left = std::llround(seconds / m_frameTime); left > 0; --left) Frame();
}

bool GameRun::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before each frame and again after the last, so even 0 s gives it one
  // test.
  for (auto left = std::llround(seconds / m_frameTime); !condition(); --left) {
    if (left <= 0) return false;
    Frame();
  }
  return true;
}

void GameRun::Away(double seconds) {
  RequireClockMove(m_engine->WallClock(), seconds);
  m_engine->SetFocus(false);
  m_engine->WallClock().Advance(seconds);
  m_engine->SetFocus(true);
  Frame();
}

std::vector<std::string> GameRun::TakeErrors() { return std::exchange(m_errors, {}); }

}  // namespace pebblor
