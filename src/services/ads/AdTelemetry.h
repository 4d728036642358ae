#pragma once

#include <string>
#include <string_view>

#include "platform/base/Date.h"
#include "platform/outside/AdMediation.h"

// What the analytics services hear about adverts, apart from their revenue.
namespace pebblor::AdTelemetry {

std::string FormatName(AdFormat format);

// The game asked for a full-screen advert at this place.
void TrackPlacement(AdFormat format, std::string_view placement);
// A full-screen advert is on screen. One shown for a reward counts as rewarded, whatever it is.
void TrackShown(AdFormat format);
void TrackRewardedReplaced(std::string_view reason);
void TrackBannerShown();
void TrackAdPlayDuration(DateTime start, const AdInfo& info);

}  // namespace pebblor::AdTelemetry
