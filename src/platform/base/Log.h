/*
 * Formats each message before Write filters it by level, so an unprinted message still costs its
 * formatting.
 */
#pragma once

#include <string_view>

#include <fmt/core.h>

// The log, on standard error. Main thread only.
namespace pebblor::Log {

// Runs from least to most severe: the filter compares these values, and Print uses them as table
// indexes.
enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pebblor::Log
