/*
 * Adds each paid impression to a saved running total and sends one event for each tier that the
 * total reaches while the installation is young enough. AddRevenue stores the total, CheckTiers
 * queues the tiers newly reached, and FlushPending offers them to the platforms. A tier is kept
 * from being queued twice by the pending queue until its event is finished, and by its done key
 * from then on.
 */
#include "services/revenue/QelLtvTracker.h"

#include <array>

#include "platform/store/KeyValueStore.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionMgr.h"
#include "services/analytics/SocialAnalyticsMgr.h"
#include "services/revenue/Impression.h"
#include "services/revenue/QelSDKTime.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "[QelLtv]";
constexpr std::string_view kTotalKey = "QEL_LTV_TOTAL_AD_REVENUE";

struct Tier {
  const char* eventName;
  float threshold;
  int maxLivingDays;
};

constexpr std::array<Tier, 9> kTiers{{
    {"qel_ltv_1d_5", 0.05f, 1},
    {"qel_ltv_1d_10", 0.10f, 1},
    {"qel_ltv_1d_15", 0.15f, 1},
    {"qel_ltv_1d_20", 0.20f, 1},
    {"qel_ltv_1d_30", 0.30f, 1},
    {"qel_ltv_1d_40", 0.40f, 1},
    {"qel_ltv_1d_50", 0.50f, 1},
    {"qel_ltv_1d_60", 0.60f, 1},
    {"qel_ltv_2d_15", 0.15f, 2},
}};

std::string DoneKey(const std::string& eventName) { return "QEL_LTV_DONE_" + eventName; }

EventParams ValueParams(double total) { return {{"value", total}, {"currency", Impression::kCurrency}}; }

// The bits and the flag names are part of the saved form, so changing either would misread queues
// already stored.
constexpr std::array<PendingEventQueue::Platform, 3> kPlatforms{{
    {1, "SocialSent", SocialAnalyticsMgr::IsConfigured,
     [](const std::string& name, double total) {
       // False, also when the service is not ready yet, keeps the event in the queue for a later
       // flush.
       return SocialAnalyticsMgr::IsReady() && SocialAnalyticsMgr::Instance().TrackEvent(name, ValueParams(total));
     }},
    {2, "AttributionSent", AttributionMgr::IsConfigured,
     [](const std::string& name, double total) {
       return AttributionMgr::Instance().LogEvent(name, ValueParams(total));
     }},
    {4, "GameEventsSent", nullptr,
     [](const std::string& name, double) {
       // This service is given the name alone, without the total.
       return AnalyticsManager::Instance().DispatchUserValueEventToGameEvents(name);
     }},
}};

}  // namespace

// Raising the schema version makes older records take on the platforms configured when they are
// loaded.
QelLtvTracker::QelLtvTracker()
    : m_pending({.key = "QEL_LTV_PENDING_EVENTS",
                 .schemaVersion = 1,
                 .totalMember = "TotalLtv",
                 .platforms = kPlatforms,
                 .logTag = kTag,
                 .loadFailure = "Load pending ltv events failed: "}) {}

void QelLtvTracker::Init() {
  m_paidEvents = Impression::Subscribe(
      kTag, "OnPaidEvent failed: ", [this](const AdInfo& info) { AddRevenue(info.ReportedRevenue()); });
}

void QelLtvTracker::AddRevenue(double revenue) {
  KeyValueStore& store = KeyValueStore::Current();
  const double total = store.GetFloat(kTotalKey) + revenue;
  store.SetFloat(kTotalKey, static_cast<float>(total));
  // Written out before the tiers are checked, so a failure there does not lose the revenue.
  store.Flush();
  CheckTiers(total);
}

void QelLtvTracker::CheckTiers(double total) {
  const int livingDays = QelSDKTime::Instance().LivingDays();
  // This also skips the flush, so events already queued wait for a later check.
  if (livingDays < 0) return;
  for (const Tier& tier : kTiers) {
    // A total of 0.17 on day 1 reaches the one-day tiers of 0.05, 0.10 and 0.15 and the two-day
    // tier; on day 2 just the last can still be queued.
    if (livingDays > tier.maxLivingDays || total < tier.threshold) continue;
    const bool done = KeyValueStore::Current().GetInt(DoneKey(tier.eventName)) == 1;
    if (!done && !m_pending.Contains(tier.eventName)) m_pending.Add(tier.eventName, total);
  }
  // Runs even when nothing was queued now, to offer again what a service refused earlier.
  FlushPending();
}

void QelLtvTracker::FlushPending() {
  m_pending.Flush([](const std::string& name) { KeyValueStore::Current().SetInt(DoneKey(name), 1); });
}

}  // namespace pebblor
