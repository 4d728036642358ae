#include "services/behavior/AdBehaviorProfile.h"

#include <nlohmann/json.hpp>

namespace pebblor {
namespace {

constexpr const char* kPendingJump = "pendingAdClickJump";

}  // namespace

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdBehaviorActionRecord, timestampUtcTicks, livingDays, actionType)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdCompletedSample, timestampUtcTicks, completed, lockedIncomplete)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdClickJumpCandidate, clickUtcTicks, backgroundUtcTicks,
                                                foregroundUtcTicks, sessionId, adFormat, adUnitId, networkName,
                                                placement, creativeId, sawAppPauseAfterClick,
                                                sawNativeBackgroundAfterClick, sawForegroundReturn, confidence)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdBehaviorProfileData, livingDaysAdRecords, adCompletedSamples,
                                                livingDaysAdActionScore, adCompletedRate)

AdBehaviorProfileData AdBehaviorProfileData::FromJson(const std::string& text) {
  auto json = nlohmann::json::parse(text);
  auto profile = json.get<AdBehaviorProfileData>();
  if (const auto& jump = json[kPendingJump]; !jump.is_null()) {
    profile.pendingAdClickJump = jump.get<AdClickJumpCandidate>();
  }
  return profile;
}

std::string AdBehaviorProfileData::ToJson() const {
  nlohmann::json json = *this;
  json[kPendingJump] = pendingAdClickJump ? nlohmann::json(*pendingAdClickJump) : nlohmann::json();
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pebblor
