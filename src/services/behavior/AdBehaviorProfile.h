#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

// What is saved of the player's dealings with adverts. Members are saved under their own names.
namespace pebblor {

enum class LivingDaysAdActionType {
  None = 0,
  ClickRewardAdBtn = 2,
  GainRewardAd = 4,
  ClosedInterAd = 6,
  ClickAd = 8,
  AdQuitGame = 10,
  AdLeaveGame = 12,
};

BOOST_DEFINE_ENUM_CLASS(AdQuitConfidence, None, Low, Medium, High)

struct AdBehaviorActionRecord {
  std::int64_t timestampUtcTicks = 0;
  int livingDays = 0;
  LivingDaysAdActionType actionType = LivingDaysAdActionType::None;
};

struct AdCompletedSample {
  std::int64_t timestampUtcTicks = 0;
  bool completed = false;
  // The player left through the advert, so it can no longer be completed.
  bool lockedIncomplete = false;
};

// A click on an advert, through which the player may have left the game. A moment that has not come is 0.
struct AdClickJumpCandidate {
  std::int64_t clickUtcTicks = 0;
  std::int64_t backgroundUtcTicks = 0;
  std::int64_t foregroundUtcTicks = 0;
  std::string sessionId;
  std::string adFormat;
  std::string adUnitId;
  std::string networkName;
  std::string placement;
  std::string creativeId;
  bool sawAppPauseAfterClick = false;
  bool sawNativeBackgroundAfterClick = false;
  bool sawForegroundReturn = false;
  AdQuitConfidence confidence = AdQuitConfidence::None;
};

struct AdBehaviorProfileData {
  // Throws for a text that is not a profile.
  static AdBehaviorProfileData FromJson(const std::string& text);
  std::string ToJson() const;

  // Both oldest first.
  std::vector<AdBehaviorActionRecord> livingDaysAdRecords;
  std::vector<AdCompletedSample> adCompletedSamples;
  int livingDaysAdActionScore = 0;
  float adCompletedRate = 0;
  std::optional<AdClickJumpCandidate> pendingAdClickJump;
};

}  // namespace pebblor
