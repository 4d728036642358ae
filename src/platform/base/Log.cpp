/*
 * Prints a message to standard error if its level reaches the engine's threshold, then hands it to
 * the engine's listener whatever its level. Before an engine exists there are no options to
 * consult, so every message is printed and no listener is called.
 */
#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/core/Engine.h"

namespace pebblor::Log {
namespace {

void Print(Level level, std::string_view message) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
  logger.set_pattern("[%^%l%$] %v");
  logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(message.data(), message.size()));
}

}  // namespace

void Write(Level level, std::string_view message) {
  const EngineOptions* options = Engine::Exists() ? &Engine::Current().Options() : nullptr;
  if (!options || level >= options->logLevel) Print(level, message);
  if (options && options->logListener) options->logListener(level, message);
}

}  // namespace pebblor::Log
