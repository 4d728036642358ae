#pragma once

#include <string>

namespace pebblor {

// A version 4 GUID in lower case with hyphens, drawn from the game's random source.
std::string NewGuid();

}  // namespace pebblor
