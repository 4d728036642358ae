#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drive/GameRun.h"
#include "drive/Hand.h"
#include "drive/player/Diary.h"

namespace pebblor {

class Arguments;

// Plays the game by commands, one a line. `pebblor-drive --help` lists them.
class Driver {
 public:
  // What a command prints, if it prints anything.
  using Answer = std::optional<std::string>;

  explicit Driver(EngineOptions options) : m_run(std::move(options)) {}

  // A blank line and one that begins with '#' do nothing. Throws DriveError.
  Answer Execute(std::string_view line);
  static std::string Help();

  // Quits, lets `change` do what a player might to the save folder while no game holds it, starts again and waits for
  // play, as `restart` does.
  void RestartWithFolder(const std::function<void(const std::filesystem::path& folder)>& change);

  GameRun& Game() { return m_run; }
  Hand& GetHand() { return m_hand; }

 private:
  struct Command;
  static std::span<const Command> Commands();

  void Tap(Arguments& args);
  void Hold(Arguments& args);
  void Look(Arguments& args);
  void Restart(bool killed, double seconds);
  void WaitForPlay();
  void Earn(double seconds);
  // Runs `line`, when there is one, before the first of the frames.
  std::string Watch(int frames, std::string_view line);
  std::string Bench(int frames);

  GameRun m_run;
  Hand m_hand{m_run};
  Diary m_diary;
  // Saved values for the next restart, as they were typed.
  std::map<std::string, std::string> m_edits;
};

}  // namespace pebblor
