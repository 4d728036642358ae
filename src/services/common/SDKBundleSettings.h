#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/base/Color.h"
#include "services/common/QelLog.h"

namespace pebblor {

BOOST_DEFINE_ENUM_CLASS(BuildNumberConfigSource, Local, Remote)

struct AdBehaviorCdStageConfig {
  // The stage holds while fewer interstitials than this were shown in the run; negative for always.
  int triggerThreshold = -1;
  float cdMultiplier = 1;
};

struct AdBehaviorScoreTierConfig {
  std::string tierName;
  int minScore = 0;
  // Negative for no upper bound.
  int maxScore = -1;
  float cdMultiplier = 1;
  std::vector<AdBehaviorCdStageConfig> stagedMultipliers;
};

// The keys, ids, intervals and switches of the services. The settings file names its members as they are named here,
// and may leave any out. Times are in seconds.
struct SDKBundleSettings {
  static constexpr std::string_view SETTING_RESOURCES_PATH = "SDKBundle/Settings";
  static constexpr float kDefaultCanvasWidth = 750;
  static constexpr float kDefaultCanvasHeight = 1334;

  // Nothing when the file is missing or damaged; damage is logged.
  static std::optional<SDKBundleSettings> Load();
  // Fills in the tiers when there are none, and replaces scoring values that are not above zero.
  void EnsureAdBehaviorScoreDefaults();

  QelLogLevel logLevel = QelLogLevel::DEBUG;
  bool enableFPS = false;
  bool enableDevMode = false;

  bool enableAutoBuildNumber = true;
  BuildNumberConfigSource buildNumberConfigSource = BuildNumberConfigSource::Local;
  std::vector<std::string> manualBuilds;

  bool consentRequired = false;
  std::vector<std::string> consentTestDeviceIds;
  bool enableAgeSignals = true;
  float ageSignalsTimeout = 5;

  bool enableOpenIntervalTime = true;
  float firstOpenInterstitialIntervalTime = 60;
  float OpenInterstitialIntervalTime = 60;
  float interstitialIntervalTime = 60;
  bool enableAndroidInterstitialAsReward = true;
  std::string androidRewardAdUnitID;
  std::string androidInterstitialAdUnitID;

  bool enableBanner = false;
  std::string androidBannerAdUnitID;
  Color bannerBGColor;
  float canvasDesignWidth = kDefaultCanvasWidth;
  float canvasDesignHeight = kDefaultCanvasHeight;
  float canvasMatchWidthOrHeight = 0;

  std::string socialAppId;
  std::string secondAttributionAPIkey;
  std::string secondAttributionSecretkey;
  std::string defaultAttributionDevKey;
  bool enableAttributionDevKeyOverride = false;
  std::string attributionDevKey;
  bool enableAttributionDebug = false;

  bool enableAndroidVideoAdSdk = false;
  std::string androidVideoAdAppSecret;
  std::string androidVideoAdAppId;
  std::string androidVideoAdPlatformAppId;
  bool enableAndroidVideoAdDebugMode = false;
  bool enableAndroidVideoAdAutoIapTrack = false;

  bool enableAndroidAdBehaviorScoreTiering = false;
  int livingDaysAdScoreCalculateDays = 10;
  int livingDaysAdActionRecordMaxCount = 20;
  int livingDaysAdActionRecordMinCount = 6;
  int adCompletedRecordCount = 20;
  float highToleranceAdCompletedRate = 1;
  float lowToleranceCdMultiplier = 1.2f;
  float adBehaviorMaxCdMultiplier = 3;
  float adBehaviorFinalMaxCdMultiplier = 3.6f;
  std::vector<AdBehaviorScoreTierConfig> androidAdBehaviorScoreTierConfigs;
};

}  // namespace pebblor
