/*
 * Turns the settings file into an SDKBundleSettings by walking the described members of its
 * structs. Load fetches the text, Parse makes JSON of it, and Read chooses a conversion by the
 * type of each member, with lists and nested structs leading back into Read. What does not fit
 * throws, and Load turns that into one log line and an empty result. EnsureAdBehaviorScoreDefaults
 * is a separate step that Load does not take.
 */
#include "services/common/SDKBundleSettings.h"

#include <stdexcept>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "platform/base/Names.h"
#include "platform/content/Resources.h"

namespace pebblor {

// A member is read from the file only if it is listed in these descriptions; one that is left out
// keeps its default whatever the file says.
BOOST_DESCRIBE_STRUCT(AdBehaviorCdStageConfig, (), (triggerThreshold, cdMultiplier))
BOOST_DESCRIBE_STRUCT(AdBehaviorScoreTierConfig, (), (tierName, minScore, maxScore, cdMultiplier, stagedMultipliers))
BOOST_DESCRIBE_STRUCT(
    SDKBundleSettings, (),
    (logLevel, enableFPS, enableDevMode, enableAutoBuildNumber, buildNumberConfigSource, manualBuilds, consentRequired,
     consentTestDeviceIds, enableAgeSignals, ageSignalsTimeout, enableOpenIntervalTime,
     firstOpenInterstitialIntervalTime, OpenInterstitialIntervalTime, interstitialIntervalTime,
     enableAndroidInterstitialAsReward, androidRewardAdUnitID, androidInterstitialAdUnitID, enableBanner,
     androidBannerAdUnitID, bannerBGColor, canvasDesignWidth, canvasDesignHeight, canvasMatchWidthOrHeight, socialAppId,
     secondAttributionAPIkey, secondAttributionSecretkey, defaultAttributionDevKey, enableAttributionDevKeyOverride,
     attributionDevKey, enableAttributionDebug, enableAndroidVideoAdSdk, androidVideoAdAppSecret, androidVideoAdAppId,
     androidVideoAdPlatformAppId, enableAndroidVideoAdDebugMode, enableAndroidVideoAdAutoIapTrack,
     enableAndroidAdBehaviorScoreTiering, livingDaysAdScoreCalculateDays, livingDaysAdActionRecordMaxCount,
     livingDaysAdActionRecordMinCount, adCompletedRecordCount, highToleranceAdCompletedRate, lowToleranceCdMultiplier,
     adBehaviorMaxCdMultiplier, adBehaviorFinalMaxCdMultiplier, androidAdBehaviorScoreTierConfigs))

namespace {

using nlohmann::json;

constexpr std::string_view kTag = "SDKBundleSettings";

// Declared ahead of its definition because the list overload and ReadMembers both call it.
template <class T>
void Read(const json& value, T& out);

template <class T>
void Read(const json& list, std::vector<T>& out) {
  if (!list.is_array()) throw std::invalid_argument("a list is expected");
  for (const json& item : list) Read(item, out.emplace_back());
}

template <class T>
void ReadMembers(const json& object, T& out) {
  if (!object.is_object()) throw std::invalid_argument("an object is expected");
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
    try {
      // An absent key leaves the default in place, but a key that is present with null is still
      // read, and throws.
      if (object.contains(member.name)) Read(object[member.name], out.*member.pointer);
    } catch (const std::exception& error) {
      // Each level puts its name in front, so a bad value deep in a tier is reported as
      // "androidAdBehaviorScoreTierConfigs: stagedMultipliers: cdMultiplier: ...".
      throw std::invalid_argument(fmt::format("{}: {}", member.name, error.what()));
    }
  });
}

template <class T>
T Known(const std::optional<T>& value) {
  if (!value) throw std::invalid_argument("unknown value");
  return *value;
}

template <class T>
void Read(const json& value, T& out) {
  if constexpr (boost::describe::has_describe_members<T>::value) {
    ReadMembers(value, out);
  } else if constexpr (std::is_enum_v<T>) {
    out = Known(ParseEnum<T>(value.get<std::string>()));
  } else if constexpr (std::is_same_v<T, Color>) {
    out = Known(Color::Parse(value.get<std::string>()));
  } else {
    value.get_to(out);
  }
}

json Parse(const std::string& text) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& error) {
    // The reader's own message quotes the text, which holds keys.
    throw std::invalid_argument(fmt::format("not JSON at byte {}", error.byte));
  }
}

}  // namespace

std::optional<SDKBundleSettings> SDKBundleSettings::Load() {
  const auto text = Resources::ReadFile(fmt::format("{}.json", SETTING_RESOURCES_PATH));
  SDKBundleSettings settings;
  // One bad member discards the whole file, since `settings` may be half filled by then. A missing
  // file ends here before Guarded is called, so nothing is logged for it.
  if (!text || !Guarded(kTag, "Damaged settings file: ", [&] { Read(Parse(*text), settings); })) return std::nullopt;
  return settings;
}

void SDKBundleSettings::EnsureAdBehaviorScoreDefaults() {
  // The bands meet without a gap: 0 to 2, 3 to 7, 8 to 15, then 16 and up. The stages of the last
  // tier go by rising threshold, with the unbounded one at the end: after 7 interstitials the
  // stage of 5 no longer holds but that of 10 does, which gives 1.5.
  if (androidAdBehaviorScoreTierConfigs.empty()) {
    androidAdBehaviorScoreTierConfigs = {
        {"VeryLow", 0, 2, 3.f},
        {"Low", 3, 7, 2.67f},
        {"Middle", 8, 15, 2.33f},
        {"High", 16, -1, 1.f, {{5, 2.f}, {10, 1.5f}, {15, 1.f}, {-1, 1.f}}},
    };
  }
  // A fresh object carries the header's initial values, so they are stated in one place: a
  // lowToleranceCdMultiplier of 0 becomes 1.2.
  const SDKBundleSettings defaults;
  const auto ensurePositive = [&](auto field) {
    if (this->*field <= 0) this->*field = defaults.*field;
  };
  ensurePositive(&SDKBundleSettings::adBehaviorFinalMaxCdMultiplier);
  ensurePositive(&SDKBundleSettings::adBehaviorMaxCdMultiplier);
  ensurePositive(&SDKBundleSettings::livingDaysAdScoreCalculateDays);
  ensurePositive(&SDKBundleSettings::livingDaysAdActionRecordMaxCount);
  ensurePositive(&SDKBundleSettings::livingDaysAdActionRecordMinCount);
  ensurePositive(&SDKBundleSettings::adCompletedRecordCount);
  ensurePositive(&SDKBundleSettings::lowToleranceCdMultiplier);
}

}  // namespace pebblor
