#pragma once

namespace pebblor {

// Lets templates carry the components of every layer.
void RegisterGameComponents();

// Gives the lower layers their ways of calling those above, and each game state what entering it does.
void WireLayers();

}  // namespace pebblor
