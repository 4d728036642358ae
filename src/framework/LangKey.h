#pragma once

#include <string_view>

namespace pebblor {

// Marks an English text that is translated further on, so that the test of the language table finds it.
constexpr std::string_view LangKey(std::string_view english) { return english; }

}  // namespace pebblor
