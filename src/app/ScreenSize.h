#pragma once

#include <string_view>

#include "platform/base/Math.h"

namespace pebblor {

// From a command line's "WIDTHxHEIGHT". Throws StartError for anything else.
glm::ivec2 ParseScreenSize(std::string_view text);

}  // namespace pebblor
