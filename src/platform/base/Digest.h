#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pebblor {

// For spreading texts evenly over buckets, not for secrets.
std::array<std::uint8_t, 16> Md5(std::string_view bytes);

}  // namespace pebblor
