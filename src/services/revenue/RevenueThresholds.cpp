/*
 * Adds each advert payment to five saved sums and queues an event for a sum that reaches its
 * threshold. The queue hands the event to four senders, which return whether their service took
 * it. Accumulate feeds the queue and flushes it at once; a later flush serves senders that were
 * not ready.
 */
#include "services/revenue/RevenueThresholds.h"

#include <array>

#include "platform/store/KeyValueStore.h"
#include "services/analytics/AnalyticsHubMgr.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionMgr.h"
#include "services/analytics/SocialAnalyticsMgr.h"
#include "services/revenue/Impression.h"

namespace pebblor {
namespace {

struct AdRevenueThreshold {
  float threshold;
  const char* eventName;
  std::string_view prefsKey;
};

// The key names the saved sum, so renaming one starts that sum from zero.
constexpr std::array<AdRevenueThreshold, 5> kThresholds{{
    {0.01f, "Total_Ads_Revenue_001", "AD_REVENUE_001"},
    {0.02f, "Total_Ads_Revenue_002", "AD_REVENUE_002"},
    {0.03f, "Total_Ads_Revenue_003", "AD_REVENUE_003"},
    {0.05f, "Total_Ads_Revenue_005", "AD_REVENUE_005"},
    {0.1f, "Total_Ads_Revenue_01", "AD_REVENUE_01"},
}};

EventParams RevenueParams(double total) {
  return {{"ad_platform", AdMediation::Current().Name()}, {"value", total}, {"currency", Impression::kCurrency}};
}

bool SendToHub(const std::string& name, double total) {
  AnalyticsHubMgr& hub = AnalyticsHubMgr::Instance();
  return hub.IsInit() && hub.LogParameterEvent(name, RevenueParams(total));
}

bool SendToAttribution(const std::string& name, double total) {
  return AttributionMgr::Instance().LogEvent(name, RevenueParams(total));
}

// The social service gets a purchase with the amount, so the event's name goes unused.
bool SendToSocial(const std::string& /*name*/, double total) {
  return SocialAnalyticsMgr::IsReady() &&
         SocialAnalyticsMgr::Instance().LogPurchase(static_cast<float>(total), Impression::kCurrency,
                                                    {{"ad_platform", AdMediation::Current().Name()}});
}

bool SendToGameEvents(const std::string& name, double /*total*/) {
  return AnalyticsManager::Instance().DispatchUserValueEventToGameEvents(name);
}

// Each number is a separate bit, so a new entry needs the next free power of two.
constexpr std::array<PendingEventQueue::Platform, 4> kPlatforms{{
    {1, "HubSent", nullptr, SendToHub},
    {2, "AttributionSent", AttributionMgr::IsConfigured, SendToAttribution},
    {4, "SocialSent", SocialAnalyticsMgr::IsConfigured, SendToSocial},
    {8, "GameEventsSent", nullptr, SendToGameEvents},
}};

}  // namespace

RevenueThresholds::RevenueThresholds()
    : m_pendingRevenueEvents({.key = "QEL_GRT_PENDING_REVENUE_EVENTS",
                              .schemaVersion = 2,
                              .totalMember = "TotalRevenue",
                              .platforms = kPlatforms,
                              .logTag = "AnalyticsHubMgr",
                              .loadFailure = "Load pending revenue events failed: "}) {}

void RevenueThresholds::Accumulate(double revenue) {
  KeyValueStore& store = KeyValueStore::Current();
  for (const AdRevenueThreshold& sum : kThresholds) {
    // What exceeds the threshold is reported and not carried over. Three payments of 0.004 bring
    // the first sum to 0.012: the event says 0.012 and that sum restarts at 0, while the other
    // four keep 0.012. A single payment of 0.25 reaches all five, and sends each event once.
    const double total = revenue + store.GetFloat(sum.prefsKey);
    const bool reached = sum.threshold <= total;
    store.SetFloat(sum.prefsKey, reached ? 0 : static_cast<float>(total));
    if (!reached) continue;
    m_pendingRevenueEvents.Add(sum.eventName, total);
    FlushPendingRevenueEvents();
    // Goes straight to the hub without passing through the queue, once for each threshold reached.
    AnalyticsHubMgr::Instance().LogParameterEvent("Total_Revenue",
                                                  {{"value", total}, {"currency", Impression::kCurrency}});
  }
  store.Flush();
}

}  // namespace pebblor
