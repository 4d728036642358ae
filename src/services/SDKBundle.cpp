/*
 * Holds one set of settings for the services layer and passes events on to the analytics managers.
 * The settings live in a LoadedSettings in the Registry, which the accessors share. The event
 * functions keep no state: they shape names and values, then hand them to the manager of one
 * service.
 */
#include "services/SDKBundle.h"

#include "platform/core/Registry.h"
#include "services/analytics/AnalyticsHubMgr.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionMgr.h"
#include "services/analytics/SecondAttributionMgr.h"

namespace pebblor::SDKBundle {
namespace {

constexpr std::size_t kMaxEventCount = 4;

struct LoadedSettings {
  LoadedSettings() {
    // Settings put in the Registry win over the file and count as found. They are copied here, so
    // they have to be there before the first accessor runs.
    const auto* given = Registry::Find<SDKBundleSettings>();
    const auto loaded = given ? *given : SDKBundleSettings::Load();
    found = loaded.has_value();
    if (found) settings = *loaded;
    settings.EnsureAdBehaviorScoreDefaults();
  }

  SDKBundleSettings settings;
  bool found = false;
};

// Automatic build numbers switch off both sources, whichever one is configured.
bool BuildNumberComesFrom(BuildNumberConfigSource source) {
  return !SDKSettings().enableAutoBuildNumber && SDKSettings().buildNumberConfigSource == source;
}

}  // namespace

const SDKBundleSettings& SDKSettings() { return Registry::Get<LoadedSettings>().settings; }

bool HasSettings() { return Registry::Get<LoadedSettings>().found; }

bool IsLocalBuildConfigEnabled() { return BuildNumberComesFrom(BuildNumberConfigSource::Local); }

bool IsRemoteBuildConfigEnabled() { return BuildNumberComesFrom(BuildNumberConfigSource::Remote); }

std::string GetAttributionDevKey() {
  const SDKBundleSettings& settings = SDKSettings();
  // The override is returned trimmed: " abc " gives "abc", and one of blanks alone falls back to
  // the default key.
  const std::string_view key = Trim(settings.attributionDevKey);
  return settings.enableAttributionDevKeyOverride && !key.empty() ? std::string(key)
                                                                  : settings.defaultAttributionDevKey;
}

void TrackCustomEvent(const std::string& name, const EventParams& properties) {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  // Without properties the loop below sends nothing, so the bare name goes out here. With two
  // properties, two events go out and none has the bare name.
  if (properties.empty()) analytics.TrackDesignEvent(name);
  for (const auto& [key, value] : properties) analytics.TrackDesignEvent(Format("{0}:{1}:{2}", name, key, value));
}

void TrackCustomEvent(const std::string& name, std::initializer_list<EventValue> values) {
  if (values.size() > kMaxEventCount) {
    QelLog::LogE("Event Error", "More than  {0} events count, please use other methods!", kMaxEventCount);
  }
  // The values become parts of the name in their order: "level" with 3 and 5 is sent as
  // "level:3:5".
  std::string event = name;
  for (const EventValue& value : values) event += Format(":{0}", value);
  AnalyticsManager::Instance().TrackDesignEvent(event);
}

void TrackHubCustomEvent(const std::string& name, const std::string& param, const std::optional<EventValue>& value) {
  AnalyticsHubMgr::Instance().Log_Event(name, param, value);
}

void TrackAttributionCustomEvent(const std::string& name, const EventParams& values) {
  AttributionMgr::Instance().LogEvent(name, values);
}

void TrackSecondAttributionCustomEvent(const std::string& name, const EventParams& values) {
  SecondAttributionMgr::Instance().LogEvent(name, values);
}

void LevelTotalEvent() { TrackSecondAttributionCustomEvent("level_Total_Count"); }

}  // namespace pebblor::SDKBundle
