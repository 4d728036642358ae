/*
 * Works out the banner's height in pixels, density times the service's figure, and divides it by
 * the pixels in a canvas unit.
 */
#include "services/ads/BannerMeasure.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/outside/AdMediation.h"
#include "services/SDKBundle.h"

namespace pebblor {
namespace {

// Infinity and NaN fail as well, so a division by a zero scale ends as no height.
bool IsPositive(float value) { return std::isfinite(value) && value > 0; }

float PositiveOr(float value, float fallback) { return IsPositive(value) ? value : fallback; }

// Pixels to a canvas unit, by the rule of a canvas that matches width, height or a blend of them.
float CanvasScale(Vec2 screen, Vec2 reference) {
  const float match = PositiveOr(SDKBundle::SDKSettings().canvasMatchWidthOrHeight, 0);
  // Blending the logarithms lets opposite ratios cancel out: 2 and 0.5 at a match of 0.5 give 1,
  // where a plain average would give 1.25.
  return std::exp2(Lerp(std::log2(screen.x / reference.x), std::log2(screen.y / reference.y), match));
}

}  // namespace

std::optional<float> MeasureBannerHeight() {
  const SDKBundleSettings& settings = SDKBundle::SDKSettings();
  const Vec2 reference{PositiveOr(settings.canvasDesignWidth, SDKBundleSettings::kDefaultCanvasWidth),
                       PositiveOr(settings.canvasDesignHeight, SDKBundleSettings::kDefaultCanvasHeight)};
  const Vec2 screen = Screen::Size();
  const AdMediation& service = AdMediation::Current();
  const float density = PositiveOr(service.ScreenDensity(), 1);
  const float scale = CanvasScale(screen, reference);
  float height = density * service.BannerHeight() / scale;
  // The fallback is asked for by width without density: 1080 pixels at a density of 3 become 360.
  if (!IsPositive(height)) height = density * service.AdaptiveBannerHeight(screen.x / density) / scale;
  return IsPositive(height) ? std::optional(height) : std::nullopt;
}

}  // namespace pebblor
