#pragma once

#include <optional>

namespace pebblor {

// The banner's height in units of the reference canvas; nothing when the screen or the service gives no usable figure.
// Without a screen, `assumeScreen` measures as if the screen were the reference canvas.
std::optional<float> MeasureBannerHeight(bool assumeScreen);

}  // namespace pebblor
