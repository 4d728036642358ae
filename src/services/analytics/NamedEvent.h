#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/outside/EventParams.h"

namespace pebblor {

// An event that waits for its service.
struct NamedEvent {
  std::string name;
  EventParams params;
};

// The parameters of an event that has at most one. Nothing for an event without a name; nothing, and an error from
// `caller`, for a value without one.
std::optional<EventParams> SingleParameter(std::string_view tag, std::string_view caller, const std::string& eventName,
                                           const std::string& param, const std::optional<EventValue>& value);

}  // namespace pebblor
