#pragma once

namespace pebblor {

// Sets the game up on the running engine and builds its scene; the engine's frames do the rest. Throws StartError when
// the scene is missing or wrong.
void StartGame();

}  // namespace pebblor
