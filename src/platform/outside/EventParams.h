#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Format.h"

namespace pebblor {

// A number or a text that goes with a reported event.
using EventValue = FormatArg;
// Named values, in the order in which they are reported.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

inline std::string ToText(const EventValue& value) { return Format("{0}", value); }

}  // namespace pebblor
