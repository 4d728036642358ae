/*
 * Starts the advertising service from the settings, then passes it each paid impression as a list
 * of named values. Init must come first, and the service must have answered with success: the
 * started callback opens the way for TrackMediationAdRevenue. Errors from the service end up in
 * the log.
 */
#include "services/revenue/VideoAdRevenueMgr.h"

#include <exception>

#include "platform/outside/VideoAdService.h"
#include "services/SDKBundle.h"
#include "services/revenue/Impression.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "[VideoAdRevenueMgr]";

std::string MessageWithCause(const std::exception& error) {
  try {
    // Throws only if the error carries another one inside; otherwise control goes on to the plain
    // message below. Just one inner level is reported.
    std::rethrow_if_nested(error);
  } catch (const std::exception& inner) {
    return fmt::format("{0} | inner: {1}", error.what(), inner.what());
  }
  return error.what();
}

EventParams RevenueEvent(const AdInfo& info) {
  EventParams event;
  // Unknown revenue is left out, so it can't be mistaken for a revenue of 0. Empty texts are left
  // out in the same way.
  if (info.HasRevenue()) event.emplace_back("revenue", info.revenue);
  const auto put = [&](const char* name, const std::string& text) {
    if (!text.empty()) event.emplace_back(name, text);
  };
  put("network_name", info.networkName);
  put("ad_unit_id", info.adUnitId);
  put("ad_format", info.formatName);
  put("placement", info.placement);
  put("network_placement", info.networkPlacement);
  put("device_ad_mediation_platform", AdMediation::Current().Identifier());
  put("revenue_precision", info.revenuePrecision);
  put("country_code", Impression::CountryCode());
  return event;
}

}  // namespace

void VideoAdRevenueMgr::Init() {
  const SDKBundleSettings& settings = SDKBundle::SDKSettings();
  if (m_initRequested || !settings.enableAndroidVideoAdSdk) return;
  const VideoAdService::Config config{settings.androidVideoAdAppSecret, settings.androidVideoAdAppId,
                                      settings.androidVideoAdPlatformAppId, settings.enableAndroidVideoAdDebugMode,
                                      settings.enableAndroidVideoAdAutoIapTrack};
  if (config.appSecret.empty() || config.appId.empty() || config.platformAppId.empty()) {
    QelLog::LogE(kTag, "The app secret, the app id and the platform app id must all be set.");
    return;
  }
  // Set only after the settings have passed, so a call with incomplete settings can be repeated.
  // Once set, a failed start is not tried again.
  m_initRequested = true;
  const auto started = [this] {
    m_isInitialized = true;
    QelLog::Log(kTag, "Init success.");
  };
  const auto failed = [](int code, const std::string& why) { QelLog::LogE(kTag, "Init failed: {0}_{1}", code, why); };
  try {
    VideoAdService::Current().Start(config, started, failed);
    QelLog::Log(kTag, "Init requested.");
  } catch (const std::exception& error) {
    QelLog::LogE(kTag, "Init failed: {}", MessageWithCause(error));
  }
}

void VideoAdRevenueMgr::TrackMediationAdRevenue(const AdInfo& info) const {
  // Impressions that come before the service has started are dropped, not kept for later.
  if (!m_isInitialized) return;
  Guarded(kTag, "TrackAdRevenue failed: ", [&] { VideoAdService::Current().TrackAdRevenue(RevenueEvent(info)); });
}

}  // namespace pebblor
