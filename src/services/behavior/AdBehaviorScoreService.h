#pragma once

#include <string>

#include "framework/Singleton.h"
#include "services/behavior/AdBehaviorProfile.h"

namespace pebblor {

struct AdInfo;

// Stretches or shortens the time between interstitials by how the player deals with adverts. Every change is saved.
class AdBehaviorScoreService : public Singleton<AdBehaviorScoreService> {
 public:
  // Null while score tiering is switched off.
  static AdBehaviorScoreService* IfEnabled();

  AdBehaviorScoreService();

  // Settles a click from which the last run never came back.
  void OnColdStart();

  void AddLivingDaysAdRecord(LivingDaysAdActionType action);
  void RecordAdPlay();
  void RecordAdCompleted();
  void CountSessionInterstitial() { ++m_sessionInterstitialShownCount; }

  // Going to the background just after a click counts as leaving through the advert.
  void OnAdClicked(const std::string& adFormat, const AdInfo& info);
  void OnAppPause();
  void OnNativeBackground();
  void OnForegroundReturn();

  // In whole seconds.
  float GetCurrentInterstitialCooldown() const;
  const AdBehaviorProfileData& Profile() const { return m_profile; }

 private:
  void ResolvePendingAdClickJump();
  AdClickJumpCandidate* FreshClick();
  AdCompletedSample* LatestOpenSample();
  void LockLatestIncompleteSample();
  void RecalculateScore();
  void UpdateAdCompletedRate();
  float TierMultiplier() const;
  void SaveProfile() const;

  AdBehaviorProfileData m_profile;
  int m_sessionInterstitialShownCount = 0;
};

}  // namespace pebblor
