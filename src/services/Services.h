#pragma once

namespace pebblor {

// Starts the publisher services: notifications and the play clock at once, analytics and adverts once consent and the
// age signals are in. It never waits. Until then adverts are not ready and events are held back, so every service may
// be called before it, or without it.
void StartServices();

}  // namespace pebblor
