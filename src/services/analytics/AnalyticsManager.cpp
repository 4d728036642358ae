/*
 * Starts the analytics services and sends the events of game analytics. Initialize does not start
 * game analytics directly: AnalyticsHubMgr calls CreateGameEvents when its dependency check has
 * ended and the build is settled. Design events wait in a list until then.
 */
#include "services/analytics/AnalyticsManager.h"

#include <utility>

#include "platform/outside/GameAnalyticsService.h"
#include "services/analytics/AnalyticsHubMgr.h"
#include "services/analytics/AttributionMgr.h"
#include "services/analytics/SecondAttributionMgr.h"
#include "services/analytics/SocialAnalyticsMgr.h"
#include "services/common/QelLog.h"
#include "services/revenue/QelLtvTracker.h"
#include "services/revenue/QelMilestoneTracker.h"
#include "services/revenue/RevenueThresholds.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "QelGamesAnalytics";

bool SendDesignEvent(const std::string& name, std::string_view failure = "NewDesignEvent failed: ") {
  return Guarded(kTag, failure, [&] { GameAnalyticsService::Current().DesignEvent(name); });
}

}  // namespace

void AnalyticsManager::Initialize() {
  QelLog::Log(kTag, "Initializing primary analytics");
  // If the dependency check cannot be started, this call already settles the build, and game
  // analytics may start before the services below.
  AnalyticsHubMgr::Instance().Init();
  QelLog::Log(kTag, "Initializing social analytics");
  SocialAnalyticsMgr::Instance().Init();
  QelLog::Log(kTag, "Initializing second attribution");
  SecondAttributionMgr::Instance().Init();
  QelLog::Log(kTag, "Initializing attribution SDKs");
  AttributionMgr::Instance().Init();
  QelLtvTracker::Instance().Init();
}

void AnalyticsManager::OnApplicationResume() { SocialAnalyticsMgr::Instance().OnApplicationResume(); }

void AnalyticsManager::CreateGameEvents() {
  QelLog::Log(kTag, "Initializing game analytics");
  // On failure the flag stays down: design events go on collecting, and nothing is flushed.
  if (!Guarded(kTag, "Game analytics failed to start: ", [] { GameAnalyticsService::Current().Initialize(); })) return;
  // Goes up before the flushes, since a user value event dispatched during them would otherwise be
  // refused.
  m_isGameEventsInitialized = true;
  QelLog::Log(kTag, "Game analytics started, with {} cached events", m_cachedGameEvents.size());
  // The list is emptied first, and an event that fails to go out is not put back.
  for (const std::string& name : std::exchange(m_cachedGameEvents, {})) SendDesignEvent(name, "上传缓存事件失败: ");
  QelLog::Log(kTag, "The cached events are sent");
  QelMilestoneTracker::FlushPending(MilestoneChannel::GAME);
  // Reached even when primary analytics failed its check, unlike the flush in AnalyticsHubMgr.
  RevenueThresholds::Instance().FlushPendingRevenueEvents();
  QelLtvTracker::Instance().FlushPending();
}

void AnalyticsManager::TrackDesignEvent(const std::string& name) {
  if (m_isGameEventsInitialized) {
    SendDesignEvent(name);
  } else {
    m_cachedGameEvents.push_back(name);
  }
}

void AnalyticsManager::TrackAdShown(AdFormat format, const std::string& placement) {
  Guarded(kTag, "Reporting an advert failed: ", [&] {
    GameAnalyticsService::Current().AdShownEvent(format, AdMediation::Current().Name(), placement);
  });
}

bool AnalyticsManager::DispatchUserValueEventToGameEvents(const std::string& name) {
  // Nothing is stored here, so a caller that gets false has to keep the event itself.
  if (!m_isGameEventsInitialized) return false;
  const std::string event = "user_value_achieved:" + name;
  QelLog::Log(kTag, "Sending user value event {}", event);
  return SendDesignEvent(event);
}

}  // namespace pebblor
