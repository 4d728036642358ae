#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/outside/EventParams.h"

// What the stand-ins were told, one JSON line an event, in the save folder. Keys and secrets never belong in it.
namespace pebblor::Journal {

inline constexpr std::string_view kFile = "events.jsonl";
// A journal that has reached the cap takes the place of the one before it.
inline constexpr std::string_view kOlderFile = "events.old.jsonl";
inline constexpr std::uintmax_t kMaxBytes = 512 * 1024;

// Does nothing without a save folder, or for a player who refused consent.
void Write(std::string_view service, std::string_view name, const EventParams& params = {});

// The parameters as a JSON object on one line.
std::string ToJson(const EventParams& params);

}  // namespace pebblor::Journal
