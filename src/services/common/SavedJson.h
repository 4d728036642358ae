#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/base/Math.h"

// Reading documents that the services keep in the save, where any member may have been damaged: every number keeps
// to the range of the member that it is read into.
namespace pebblor::SavedJson {

// Throws nlohmann's type error for what is not a number or a flag.
template <class T>
requires std::is_arithmetic_v<T> T NumberOf(const nlohmann::json& value) {
  if constexpr (std::is_same_v<T, bool> || !std::integral<T>) {
    if constexpr (std::is_floating_point_v<T>) {
      if (value.is_number_float()) {
        using Limits = std::numeric_limits<T>;
        return static_cast<T>(std::clamp<double>(value.get<double>(), Limits::lowest(), Limits::max()));
      }
    }
    return value.get<T>();
  } else {
    if (value.is_number_unsigned()) return Saturated<T>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return Saturated<T>(value.get<std::int64_t>());
    if (value.is_number_float()) return Saturated<T>(value.get<double>());
    return value.get<T>();
  }
}

// Reads the member `name` of `object` into `out`, and leaves `out` as it is when there is no such member. A number or
// an enumerator goes through NumberOf; anything else through its own conversion, which may throw.
template <class T>
void ReadMember(const nlohmann::json& object, const char* name, T& out) {
  if (!object.is_object()) throw nlohmann::json::type_error::create(302, "a saved record must be an object", &object);
  const auto found = object.find(name);
  if (found == object.end()) return;
  if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(NumberOf<std::underlying_type_t<T>>(*found));
  } else if constexpr (std::is_arithmetic_v<T>) {
    out = NumberOf<T>(*found);
  } else {
    found->get_to(out);
  }
}

}  // namespace pebblor::SavedJson
