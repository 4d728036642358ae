/*
 * Drops the services' log lines that are more talkative than a level kept in the Registry, and
 * hands the rest to the engine's log.
 */
#include "services/common/QelLog.h"

#include "platform/base/Log.h"
#include "platform/core/Registry.h"

namespace pebblor {
namespace {

struct Verbosity {
  QelLogLevel level = QelLogLevel::DEBUG;
};

Log::Level EngineLevel(QelLogLevel level) {
  if (level == QelLogLevel::ERROR) return Log::Level::Error;
  return level == QelLogLevel::WARNING ? Log::Level::Warning : Log::Level::Info;
}

}  // namespace

void QelLog::Initialize(QelLogLevel level) { Registry::Get<Verbosity>().level = level; }

void QelLog::Write(QelLogLevel level, std::string_view tag, std::string_view message) {
  // The enumerators count up from ERROR at 0, so with WARNING (1) set, DEBUG (2) is dropped.
  if (level > Registry::Get<Verbosity>().level) return;
  pebblor::Log::Write(EngineLevel(level), fmt::format(" QelSDKBundle/{}: {}", tag, message));
}

}  // namespace pebblor
