/*
 * Passes named events and advert revenue on to the second attribution service. Init subscribes to
 * paid adverts and starts the service, and LogEvent forwards each event directly. Whether the
 * start succeeded is not remembered, so events are handed over either way and a failure shows up
 * only in the log.
 */
#include "services/analytics/SecondAttributionMgr.h"

#include "platform/base/Version.h"
#include "platform/outside/AttributionService.h"
#include "services/SDKBundle.h"
#include "services/revenue/Impression.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "SecondAttributionMgr";

void OnPaidEvent(const AdInfo& info) {
  SecondAttributionService::Current().LogAdRevenue(
      {.mediation = AdMediation::Current().Name(),
       .network = info.networkName,
       .currency = Impression::kCurrency,
       .revenue = info.ReportedRevenue(),
       .extra = {{"ad_unit_id", info.adUnitId}, {"placement", info.placement}}});
}

}  // namespace

void SecondAttributionMgr::Init() {
  m_paidEvents = Impression::Subscribe(kTag, "AdRevenue failed: ", OnPaidEvent);
  Guarded(kTag, "Init failed: ", [] {
    const SDKBundleSettings& settings = SDKBundle::SDKSettings();
    SecondAttributionService& service = SecondAttributionService::Current();
    // Set ahead of Initialize, so that the version is already in place when the service starts.
    service.SetGlobalProperty("app version", AppVersion());
    service.Initialize({settings.secondAttributionAPIkey, settings.secondAttributionSecretkey, settings.socialAppId});
  });
}

void SecondAttributionMgr::LogEvent(const std::string& name, const EventParams& values) {
  // The event's name is part of the failure text, so the log shows which event was lost.
  Guarded(kTag, fmt::format("LogEvent failed: {}, ", name),
          [&] { SecondAttributionService::Current().SendEvent(name, values); });
}

}  // namespace pebblor
