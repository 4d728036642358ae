/*
 * Turns what happens to adverts into event names and details and sends them to the analytics
 * services, keeping no state. Placements and replaced rewarded adverts go out as details of one
 * common event. A full-screen advert that is shown goes out through five calls under the same
 * name, so a change to that name reaches all five.
 */
#include "services/ads/AdTelemetry.h"

#include "platform/core/Clock.h"
#include "services/SDKBundle.h"
#include "services/analytics/AnalyticsManager.h"

namespace pebblor::AdTelemetry {
namespace {

constexpr const char* AD_TOTAL_EVENT = "ad_aa_Total_Event";
constexpr int AD_PLAY_DURATION_CAP_SECONDS = 180;

std::string_view KindOf(AdFormat format) { return format == AdFormat::Rewarded ? "Reward" : "Interstitial"; }

}  // namespace

std::string FormatName(AdFormat format) { return format == AdFormat::Rewarded ? "Rewarded" : "Interstitial"; }

// A rewarded request at "shop" gives "ad_aa_Reward_Showed:ad_shop_Reward_Showed".
void TrackPlacement(AdFormat format, std::string_view placement) {
  SDKBundle::TrackCustomEvent(AD_TOTAL_EVENT,
                              {Format("ad_aa_{0}_Showed:ad_{1}_{0}_Showed", KindOf(format), placement)});
}

void TrackShown(AdFormat format) {
  const std::string name = Format("ad_Total_{0}_Showed", KindOf(format));
  SDKBundle::TrackCustomEvent(AD_TOTAL_EVENT, {name});
  AnalyticsManager::Instance().TrackAdShown(format, name);
  SDKBundle::TrackHubCustomEvent(name);
  SDKBundle::TrackSecondAttributionCustomEvent(name);
  SDKBundle::TrackAttributionCustomEvent(name);
}

void TrackRewardedReplaced(std::string_view reason) {
  SDKBundle::TrackCustomEvent(AD_TOTAL_EVENT, {"ad_Total_Replace_Rewarded_Showed", reason});
}

void TrackBannerShown() { AnalyticsManager::Instance().TrackAdShown(AdFormat::Banner, "ad_Total_Banner_Showed"); }

void TrackAdPlayDuration(DateTime start, const AdInfo& info) {
  const auto seconds = std::chrono::round<std::chrono::seconds>(Clock::UtcNow() - start).count();
  // Rounding comes first, so 180.4 s is sent as "180", while 181 s becomes "180+".
  const std::string duration =
      seconds > AD_PLAY_DURATION_CAP_SECONDS ? Format("{0}+", AD_PLAY_DURATION_CAP_SECONDS) : std::to_string(seconds);
  SDKBundle::TrackCustomEvent("ad_play_duration", {FormatName(info.format), info.networkName, duration});
}

}  // namespace pebblor::AdTelemetry
