/*
 * Reads the options, builds the engine's settings from them and feeds a script, or standard input,
 * to a Driver line by line. Answers go to standard output and failures to standard error. The exit
 * status tells a failed command from a game that ran to the end but logged an error.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/ScreenSize.h"
#include "drive/Driver.h"
#include "platform/base/TempDir.h"
#include "platform/content/Resources.h"
#include "platform/core/Clock.h"

namespace pebblor {
namespace {

enum ExitStatus { kSuccess = 0, kCommandFailed = 1, kGameLoggedError = 2 };

struct Settings {
  std::string script;
  std::string saveDir;
  std::string size = "750x1334";
  std::string locale = "en";
  std::uint64_t seed = 1;
  std::int64_t now = 1'741'608'000;
  bool quiet = false;
};

bool RunScript(Driver& driver, std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      // Flushed at once, so a program that talks to this one through pipes can read the answer
      // before it sends the next command.
      if (const auto answer = driver.Execute(line)) std::cout << *answer << '\n' << std::flush;
    } catch (const std::exception& error) {
      std::cerr << "line " << number << ": " << line << ": " << error.what() << '\n';
      // The first failure ends the script, since later commands may count on what this one should
      // have done.
      return false;
    }
  }
  return true;
}

ExitStatus Drive(const Settings& settings) {
  // Declared before the driver, so that it outlives the game, which may still save into it while
  // quitting.
  const TempDir scratch;
  bool loggedError = false;
  EngineOptions options;
  options.dataDir = Resources::FindDataDir();
  options.saveDir = settings.saveDir.empty() ? scratch.Path() : std::filesystem::path(settings.saveDir);
  options.seed = settings.seed;
  options.clock = Clock(DateTime(std::chrono::seconds(settings.now)));
  options.screenSize = ParseScreenSize(settings.size);
  options.locale = settings.locale;
  options.logLevel = settings.quiet ? Log::Level::Warning : Log::Level::Info;
  options.logListener = [&](Log::Level level, std::string_view) { loggedError |= level == Log::Level::Error; };
  {
    // The driver has a scope of its own so that the game has quit before `loggedError` is read,
    // and errors logged on the way out count too. A failed command takes precedence over them.
    Driver driver(std::move(options));
    std::ifstream file(settings.script);
    if (!RunScript(driver, settings.script.empty() ? std::cin : file)) return kCommandFailed;
  }
  return loggedError ? kGameLoggedError : kSuccess;
}

}  // namespace
}  // namespace pebblor

int main(int argc, char** argv) {
  try {
    pebblor::Settings settings;
    CLI::App app("Plays Pebblor without a display, as fast as it can.", "pebblor-drive");
    app.add_option("SCRIPT", settings.script, "Commands, one a line; standard input without it")
        ->check(CLI::ExistingFile);
    app.add_option("--save-dir", settings.saveDir, "The save folder; a temporary one without it");
    app.add_option("--seed", settings.seed, "Of the random source")->capture_default_str();
    app.add_option("--now", settings.now, "The wall clock at the start, in Unix seconds")
        ->check(CLI::Range(pebblor::Clock::kFirstSecond, pebblor::Clock::kLastSecond))
        ->capture_default_str();
    app.add_option("--size", settings.size, "Of the screen")->capture_default_str();
    app.add_option("--locale", settings.locale, "The system's language")->capture_default_str();
    app.add_flag("-q,--quiet", settings.quiet, "Log only warnings and errors");
    app.footer(pebblor::Driver::Help());
    // The macro returns from main by itself for --help and for options it rejects, so no game is
    // started then.
    CLI11_PARSE(app, argc, argv);

    return pebblor::Drive(settings);
  } catch (const std::exception& error) {
    // Failures outside a script line, such as one while the engine starts, end up here and also
    // give kCommandFailed.
    std::cerr << "pebblor-drive: " << error.what() << '\n';
    return pebblor::kCommandFailed;
  }
}
