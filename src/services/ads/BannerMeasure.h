#pragma once

#include <optional>

namespace pebblor {

// The banner's height in units of the reference canvas; nothing when the service gives no usable figure.
std::optional<float> MeasureBannerHeight();

}  // namespace pebblor
