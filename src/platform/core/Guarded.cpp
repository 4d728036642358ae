/*
 * Writes the exception's what() text to the log as an error.
 */
#include "platform/core/Guarded.h"

#include "platform/base/Log.h"

namespace pebblor {

void LogException(const std::exception& exception) { Log::Write(Log::Level::Error, exception.what()); }

}  // namespace pebblor
