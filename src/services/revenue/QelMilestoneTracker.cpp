/*
 * Turns a running total of played minutes into named events and offers each to every channel. The
 * key-value store holds two flags for each pair of event and channel, sent and pending.
 * OnActiveMinutes walks the windows still open at the installation's age, while FlushPending walks
 * the events left pending for one channel. Both end in TrySendChannel, the one place that changes
 * the flags.
 */
#include "services/revenue/QelMilestoneTracker.h"

#include <array>

#include "platform/store/KeyValueStore.h"
#include "services/analytics/AnalyticsHubMgr.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionMgr.h"
#include "services/analytics/SocialAnalyticsMgr.h"
#include "services/revenue/QelSDKTime.h"

namespace pebblor::QelMilestoneTracker {
namespace {

struct WindowConfig {
  std::string_view suffix;
  int maxLivingDays;
  std::array<int, 4> timeThresholdMinutes;
};

// The minutes in a row must rise, because OnActiveMinutes stops at the first one not yet reached.
// The last living day is inclusive: on living day 1 with 10 minutes played, d0 is closed, d2 gives
// 5 and 10, d3 gives 6 and 10, and d7 gives 6. Suffixes and minutes are part of the saved keys, so
// a changed one counts as a new, unsent event.
constexpr std::array<WindowConfig, 4> WINDOWS{{
    {"d0", 0, {5, 7, 10, 16}},
    {"d2", 1, {5, 10, 15, 22}},
    {"d3", 2, {6, 10, 16, 25}},
    {"d7", 6, {6, 12, 20, 32}},
}};

std::string EventName(const WindowConfig& window, int minutes) {
  return Format("qel_time{0}_{1}", minutes, window.suffix);
}

std::string SentKey(MilestoneChannel channel, const std::string& event) {
  return Format("QEL_MILESTONE_SENT_{0}_{1}", event, EnumName(channel));
}

std::string PendingKey(MilestoneChannel channel, const std::string& event) {
  return Format("QEL_MILESTONE_PENDING_{0}_{1}", event, EnumName(channel));
}

bool IsSet(const std::string& key) { return KeyValueStore::Current().GetInt(key) == 1; }

bool WasSent(MilestoneChannel channel, const std::string& event) {
  // The attribution channel's flag once had no channel in its key.
  return IsSet(SentKey(channel, event)) || (channel == MilestoneChannel::ATTR && IsSet("QEL_MILESTONE_SENT_" + event));
}

bool SendIfReady(MilestoneChannel channel, const std::string& event) {
  switch (channel) {
    case MilestoneChannel::ATTR:
      return AttributionMgr::Instance().LogEvent(event);
    case MilestoneChannel::SOCIAL:
      return SocialAnalyticsMgr::IsReady() && SocialAnalyticsMgr::Instance().LogEvent(event);
    case MilestoneChannel::HUB:
      return AnalyticsHubMgr::Instance().IsInit() && AnalyticsHubMgr::Instance().Log_Event(event);
    case MilestoneChannel::GAME:
      return AnalyticsManager::Instance().DispatchUserValueEventToGameEvents(event);
  }
  return false;
}

void TrySendChannel(MilestoneChannel channel, const std::string& event) {
  KeyValueStore& store = KeyValueStore::Current();
  const std::string pendingKey = PendingKey(channel, event);
  if (WasSent(channel, event)) {
    // Sent wins over pending, so a leftover pending flag can't cause a second report.
    store.DeleteKey(pendingKey);
  } else if (SendIfReady(channel, event)) {
    store.SetInt(SentKey(channel, event), 1);
    store.DeleteKey(pendingKey);
    store.Flush();
  } else if (!IsSet(pendingKey)) {
    // Written just the first time, since a refused event is offered again with every further
    // minute.
    store.SetInt(pendingKey, 1);
    store.Flush();
  }
}

}  // namespace

void OnActiveMinutes(int totalActiveMinutes) {
  const int livingDays = QelSDKTime::Instance().LivingDays();
  for (const WindowConfig& window : WINDOWS) {
    // A clock set back before the install date gives negative days, and then no window is open.
    if (livingDays < 0 || livingDays > window.maxLivingDays) continue;
    for (const int minutes : window.timeThresholdMinutes) {
      if (minutes > totalActiveMinutes) break;
      for (const auto& channel : kEnumerators<MilestoneChannel>) {
        TrySendChannel(channel.value, EventName(window, minutes));
      }
    }
  }
}

void FlushPending(MilestoneChannel channel) {
  for (const WindowConfig& window : WINDOWS) {
    for (const int minutes : window.timeThresholdMinutes) {
      const std::string event = EventName(window, minutes);
      // The window's age limit is not checked here: an event earned in time is still delivered
      // after its window has closed.
      if (IsSet(PendingKey(channel, event))) TrySendChannel(channel, event);
    }
  }
}

}  // namespace pebblor::QelMilestoneTracker
