#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/outside/EventParams.h"
#include "services/common/SDKBundleSettings.h"

// The front of the services layer: its settings, and the way in for events.
namespace pebblor::SDKBundle {

// Read from the settings file on first use, unless a SDKBundleSettings was put in the Registry before. Without a
// usable file they are the built-in defaults, and HasSettings is false.
const SDKBundleSettings& SDKSettings();
bool HasSettings();

inline bool IsEnableDevMode() { return SDKSettings().enableDevMode; }
inline bool IsEnableAndroidBannerAd() { return SDKSettings().enableBanner; }
inline bool IsEnableInterstitialAsReward() { return SDKSettings().enableAndroidInterstitialAsReward; }
inline bool IsEnableAdBehaviorScoreTiering() { return SDKSettings().enableAndroidAdBehaviorScoreTiering; }
bool IsLocalBuildConfigEnabled();
bool IsRemoteBuildConfigEnabled();
// The override, when it is switched on and not blank; otherwise the default key.
std::string GetAttributionDevKey();

// Design events for game analytics, held back until it has started. One event `name`, or with properties one event
// "name:key:value" for each.
void TrackCustomEvent(const std::string& name, const EventParams& properties = {});
// One event, its name followed by ":value" for each value. More than four values are sent, but logged as an error.
void TrackCustomEvent(const std::string& name, std::initializer_list<EventValue> values);

// Named events for one service each.
void TrackHubCustomEvent(const std::string& name, const std::string& param = {},
                         const std::optional<EventValue>& value = {});
void TrackAttributionCustomEvent(const std::string& name, const EventParams& values = {});
void TrackSecondAttributionCustomEvent(const std::string& name, const EventParams& values = {});
// Marks another ten upgrades.
void LevelTotalEvent();

}  // namespace pebblor::SDKBundle
