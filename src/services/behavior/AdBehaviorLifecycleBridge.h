#pragma once

namespace pebblor::AdBehaviorLifecycleBridge {

// Passes the system's own background and foreground signals to the scorer, on the main thread. Where the system has
// none, the scorer makes do with the engine's focus.
void Start();

}  // namespace pebblor::AdBehaviorLifecycleBridge
