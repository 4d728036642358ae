/*
 * Starts the attribution service with the developer key and then hands it named events, advert
 * revenue and the uninstall token. Init must have succeeded before LogEvent lets anything through;
 * an event that comes earlier is refused and not stored. Once started, Init subscribes to paid
 * adverts and has the milestone, threshold and lifetime value trackers send what they held back.
 * Two advert events are also capped by a counter in the key-value store.
 */
#include "services/analytics/AttributionMgr.h"

#include "platform/outside/AttributionService.h"
#include "platform/outside/PrimaryAnalyticsService.h"
#include "platform/store/KeyValueStore.h"
#include "services/SDKBundle.h"
#include "services/analytics/AnalyticsHubMgr.h"
#include "services/revenue/Impression.h"
#include "services/revenue/QelLtvTracker.h"
#include "services/revenue/QelMilestoneTracker.h"
#include "services/revenue/RevenueThresholds.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "AttributionMgr";
constexpr std::chrono::milliseconds DEEP_LINK_TIMEOUT_MS{60000};
constexpr int LimitedAdShowEventMaxCount = 50;
constexpr const char* LimitedEventCountKeyPrefix = "ATTRIBUTION_EVENT_COUNT_";
constexpr std::string_view LimitedRewardShowEvent = "ad_Total_Reward_Showed";
constexpr std::string_view LimitedInterstitialShowEvent = "ad_Total_Interstitial_Showed";

// Events other than the two capped ones pass without touching the store. The count is raised
// before the event is sent, so a failed send uses up one of the 50 as well: at 49 the event passes
// and 50 is saved, and the next call reads 50 and is refused.
bool PassesLimit(const std::string& name) {
  if (name != LimitedRewardShowEvent && name != LimitedInterstitialShowEvent) return true;
  KeyValueStore& store = KeyValueStore::Current();
  const std::string key = LimitedEventCountKeyPrefix + name;
  const int count = store.GetInt(key);
  if (count >= LimitedAdShowEventMaxCount) return false;
  store.SetInt(key, count + 1);
  store.Flush();
  return true;
}

void OnTokenReceived(const std::string& token) {
  if (token.empty()) {
    QelLog::Log(kTag, "The uninstall token is empty");
    return;
  }
  Guarded(kTag,
          "Setting the uninstall token failed: ", [&] { AttributionService::Current().SetUninstallToken(token); });
}

void OnPaidEvent(const AdInfo& info) {
  const AdMediation& mediation = AdMediation::Current();
  // An empty network name falls back to the mediation's own name. The advert unit goes out under
  // two keys, "ad_unit" and "ad_unit_id", with the same value.
  AdRevenueRecord record{.mediation = mediation.Identifier(),
                         .network = info.networkName.empty() ? mediation.Name() : info.networkName,
                         .currency = Impression::kCurrency,
                         .revenue = info.ReportedRevenue(),
                         .extra = {{"ad_unit", info.adUnitId},
                                   {"ad_type", info.formatName},
                                   {"placement", info.placement},
                                   {"ad_unit_id", info.adUnitId},
                                   {"revenue_precision", info.revenuePrecision}}};
  // The country is left out altogether when it is not known, rather than sent as an empty text.
  if (const std::string country = Impression::CountryCode(); !country.empty()) {
    record.extra.emplace_back("country", country);
  }
  AttributionService::Current().LogAdRevenue(record);
}

}  // namespace

bool AttributionMgr::IsConfigured() { return !SDKBundle::GetAttributionDevKey().empty(); }

void AttributionMgr::Init() {
  if (!IsConfigured()) {
    QelLog::LogW(kTag, "The developer key is empty");
    return;
  }
  m_isInitialized = Guarded(kTag, "Init failed: ", [] {
    AttributionService::Current().Start(
        {SDKBundle::GetAttributionDevKey(), SDKBundle::SDKSettings().enableAttributionDebug, DEEP_LINK_TIMEOUT_MS});
  });
  // After a failed start nothing is subscribed or flushed, and LogEvent goes on refusing events.
  if (!m_isInitialized) return;
  // The token is asked for only once the hub reports its dependencies as available, as it comes
  // from the messaging side of that service.
  AnalyticsHubMgr::Instance().SubscribeToDependencyCheck([this](bool available) {
    if (available) RegisterForUninstallToken();
  });
  m_serviceEvents += Impression::Subscribe(kTag, "AdRevenue failed: ", OnPaidEvent);
  QelLog::Log(kTag, "Attribution is ready");
  // The flushes stand after m_isInitialized is set, because LogEvent returns false until then.
  QelMilestoneTracker::FlushPending(MilestoneChannel::ATTR);
  RevenueThresholds::Instance().FlushPendingRevenueEvents();
  QelLtvTracker::Instance().FlushPending();
}

void AttributionMgr::RegisterForUninstallToken() {
  PrimaryAnalyticsService& messaging = PrimaryAnalyticsService::Current();
  // The handler is connected before the token is requested, so that an answer cannot arrive
  // unheard.
  m_serviceEvents += messaging.messagingTokenReceived.Connect(OnTokenReceived);
  Guarded(kTag, "Requesting the uninstall token failed: ", [&] { messaging.RequestMessagingToken(); });
}

bool AttributionMgr::LogEvent(const std::string& name, const EventParams& values) {
  // PassesLimit has to stay last: it counts the event, and one refused for an empty name or a
  // missing start must not use up the limit.
  if (name.empty() || !m_isInitialized || !PassesLimit(name)) return false;
  EventParams texts;
  for (const auto& [key, value] : values) {
    // Values are sent as text, and a parameter with an empty key is dropped while the rest of the
    // event still goes out.
    if (!key.empty()) texts.emplace_back(key, ToText(value));
  }
  return Guarded(kTag, "sendEvent failed: ", [&] { AttributionService::Current().SendEvent(name, texts); });
}

}  // namespace pebblor
