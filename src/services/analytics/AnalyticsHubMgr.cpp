/*
 * Sends events to primary analytics and settles the build before game analytics starts. Until the
 * dependency check passes, events collect in three lists; a pass sends them and then flushes the
 * pending milestones and revenue, while a failure leaves them in memory. After either outcome the
 * build is taken from the remote configuration or settled locally, and game events are created.
 * Paid adverts arrive through a subscription and become impression and revenue events.
 */
#include "services/analytics/AnalyticsHubMgr.h"

#include <utility>

#include "platform/core/Clock.h"
#include "platform/outside/PrimaryAnalyticsService.h"
#include "services/SDKBundle.h"
#include "services/ab/ABManager.h"
#include "services/ab/BuildVersion.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/revenue/Impression.h"
#include "services/revenue/QelMilestoneTracker.h"
#include "services/revenue/QelSDKTime.h"
#include "services/revenue/RevenueThresholds.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "AnalyticsHubMgr";
constexpr double kNotableRevenue = 0.01;

void InitializeABSystem() {
  ABManager::Instance().Initialize(ABManager::kConfigKey, [](bool success) {
    if (success) {
      QelLog::Log(kTag, "AB系统初始化成功 - 分组: {}", ABManager::Instance().CurrentGroup());
    } else {
      QelLog::LogW(kTag, "AB系统初始化失败");
    }
    // Runs on success and on failure alike, so a failed configuration does not keep game analytics
    // from starting.
    AnalyticsManager::Instance().CreateGameEvents();
  });
}

void InitializeABAndGameEvents(bool remoteConfigAvailable) {
  if (remoteConfigAvailable && SDKBundle::IsRemoteBuildConfigEnabled()) {
    QelLog::Log(kTag, "The build comes from the remote configuration");
    InitializeABSystem();
    return;
  }
  const bool local = SDKBundle::IsLocalBuildConfigEnabled();
  QelLog::Log(kTag, "The build is {}", local ? "the one drawn at start-up" : "the application version");
  // A build drawn at start-up is left as it is; only without one is the default version put in
  // place.
  if (!local) BuildVersion::UseDefaultVersion();
  AnalyticsManager::Instance().CreateGameEvents();
}

bool SendEvent(const std::string& name, const EventParams& params) {
  return Guarded(kTag, "LogEvent failed: ", [&] { PrimaryAnalyticsService::Current().LogEvent(name, params); });
}

void TrackFilteredHubAdRevenueEvents(const AdInfo& info, const EventParams& params) {
  const QelSDKTime& time = QelSDKTime::Instance();
  for (const int hours : {24, 48}) {
    // The limits are cumulative: an advert worth 0.02 sends only the 24-hour event 30 hours after
    // the first open, and both events after 50 hours.
    if (info.revenue >= kNotableRevenue && Clock::UtcNow() - time.PreciseFirstOpenUtc() >= std::chrono::hours(hours)) {
      SendEvent(Format("Qel_Ad_After{0}H_001", hours), params);
    }
  }
  if (info.format == AdFormat::Banner) return;
  // Sends one event for each full hour played so far: with 3 hours, an advert sends Play1H, Play2H
  // and Play3H. Under one hour it sends none.
  for (int hours = 1; hours <= time.FullPlayHours(); ++hours) SendEvent(Format("Qel_Ad_Play{0}H", hours), params);
}

void OnPaidEvent(const AdInfo& info) {
  // Revenue that arrives before the check has passed is dropped here, not stored like other
  // events.
  if (!AnalyticsHubMgr::Instance().IsInit()) return;
  const EventParams params = Impression::Parameters(info);
  // Past the revenue lifetime only "ad_impression" and the running total stop; the other events
  // still go out.
  const bool counts = Impression::WithinRevenueLifetime();
  if (counts) SendEvent("ad_impression", params);
  SendEvent("Ad_Impression_Revenue", params);
  TrackFilteredHubAdRevenueEvents(info, params);
  if (counts) RevenueThresholds::Instance().Accumulate(info.ReportedRevenue());
}

}  // namespace

void AnalyticsHubMgr::Init() {
  m_paidEvents = Impression::Subscribe(kTag, "AdRevenue failed: ", OnPaidEvent);
  try {
    PrimaryAnalyticsService::Current().CheckAndFixDependencies(
        [this](const std::optional<std::string>& problem) { OnDependenciesChecked(problem); });
  } catch (const std::exception& error) {
    // A check that cannot be started counts as a failed one, so the build is still settled.
    OnDependenciesChecked(error.what());
  }
}

void AnalyticsHubMgr::OnDependenciesChecked(const std::optional<std::string>& problem) {
  // Only the first outcome counts. A second report, or a throw after the first, must not call the
  // listeners or start game analytics again.
  if (m_dependencyCheckAvailable.has_value()) return;
  // Has to be set before TrackStoredEvent, which replays events through TrackEvent: while IsInit
  // is false, that would put them back in the list.
  m_dependencyCheckAvailable = !problem;
  m_onDependencyCheckCompleted(!problem);
  if (problem) {
    QelLog::LogE(kTag, "Could not resolve the dependencies: {}", *problem);
    QelLog::LogW(kTag, "Going on without primary analytics");
  } else {
    QelLog::Log(kTag, "Primary analytics is ready");
    TrackStoredEvent();
    QelMilestoneTracker::FlushPending(MilestoneChannel::HUB);
    RevenueThresholds::Instance().FlushPendingRevenueEvents();
  }
  InitializeABAndGameEvents(!problem);
}

void AnalyticsHubMgr::SubscribeToDependencyCheck(std::function<void(bool)> callback) {
  if (m_dependencyCheckAvailable.has_value()) {
    callback(*m_dependencyCheckAvailable);
  } else {
    m_onDependencyCheckCompleted.AddListener(std::move(callback));
  }
}

void AnalyticsHubMgr::TrackStoredEvent() {
  // Order is kept within each list but not between them: an event with parameters logged before a
  // plain one goes out after it.
  for (const NamedEvent& event : std::exchange(m_storedEvent, {})) SendEvent(event.name, {});
  for (const NamedEvent& event : std::exchange(m_storedComplexEvent, {})) TrackEvent(event.name, event.params);
  for (const NamedEvent& event : std::exchange(m_storedParameterEvent, {})) SendEvent(event.name, event.params);
}

bool AnalyticsHubMgr::Log_Event(const std::string& name, const std::string& param,
                                const std::optional<EventValue>& value) {
  const auto params = SingleParameter(kTag, "Log_Event", name, param, value);
  return params && TrackEvent(name, *params);
}

bool AnalyticsHubMgr::TrackEvent(const std::string& name, const EventParams& entries) {
  // Without entries the loop below would send nothing, so the event goes out once, without
  // parameters.
  if (entries.empty()) return LogParameterEvent(name, {});
  if (!IsInit()) {
    m_storedComplexEvent.push_back({name, entries});
    return true;
  }
  bool sent = true;
  // The &= does not short-circuit, so the remaining entries are still sent after one fails, and
  // the result is false if any failed.
  for (const auto& [key, value] : entries) sent &= SendEvent(name, {{key, ToText(value)}});
  return sent;
}

bool AnalyticsHubMgr::LogParameterEvent(const std::string& name, const EventParams& params) {
  if (IsInit()) return SendEvent(name, params);
  (params.empty() ? m_storedEvent : m_storedParameterEvent).push_back({name, params});
  return true;
}

void AnalyticsHubMgr::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
  if (!IsInit() || name.empty()) return;
  Guarded(kTag, fmt::format("SetUserProperty 失败: {}, ", name),
          [&] { PrimaryAnalyticsService::Current().SetUserProperty(name, value); });
}

}  // namespace pebblor
