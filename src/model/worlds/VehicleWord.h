#pragma once

#include <string>

namespace pebblor {

// What carries the current world's sand, in the player's language: "truck" or "ship", and "Truck" or "Ship".
std::string VehicleWord();
std::string CapitalVehicleWord();

}  // namespace pebblor
