#pragma once

#include <exception>

namespace pebblor {

void LogException(const std::exception& exception);

// Runs one callback of the game. An exception ends that callback alone: it is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& exception) {
    LogException(exception);
  }
}

}  // namespace pebblor
