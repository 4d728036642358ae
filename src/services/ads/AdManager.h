#pragma once

#include <string>

#include "framework/SingletonComponent.h"
#include "platform/base/Signal.h"

namespace pebblor {

// Decides what may be shown: it keeps interstitials apart, and serves a rewarded request with whichever format is
// loaded and pays better. Before Init nothing is ready and every request fails.
class AdManager : public SingletonComponent<AdManager> {
 public:
  void Init();

  bool IsRewardADReady() const;
  // `onReward` runs 0.1 s after the reward is earned, `onFail` when nothing could be shown, and neither when the advert
  // is closed early. Both may be empty. A new request replaces one that is pending.
  void ShowRewardAD(const std::string& placement, Action onReward, Action onFail = {});

  bool IsInterstitialADReady() const;
  // Refused during the opening wait and until the interval has passed; no event follows a refusal.
  void ShowInterstitialAD(const std::string& placement = {});
  // In seconds.
  float GetCurrentInterstitialInterval() const;

  // Waits for the banner to be created, if need be.
  void ShowBannerAD();
  void HideBannerAD();
  // In canvas units, with a margin.
  float GetBannerHeigh() const;

  // Whether a full-screen advert is on screen.
  bool IsPlayingAD() const { return m_isPlayingAD; }

 private:
  void OnUpdate() override;
  void UpdateBannerWait();
  void UpdateInterval();
  void StartOpeningWait();
  void RestartInterval();
  bool CanUseInterAsReward() const;
  bool ShouldUseInterForHighEcpm() const;

  void OnInterClose();
  void EndInterstitial();
  void OnRVRewardUser();
  Routine GrantReward(Action onReward);
  void FailRewardRequest();

  Connections m_handlerEvents;
  Action m_rewardDoneCallBack;
  Action m_rewardFailedCallBack;
  bool m_isPlayingAD = false;
  bool m_isRemoveAD = false;

  float m_cutdownOpenTime = 0;
  float m_interIntervalTime = 0;
  float m_curInterTime = 0;
  bool m_isReadyInterTime = false;

  bool m_waitToShowBanner = false;
  float m_curWaitBannerTime = 0;
};

}  // namespace pebblor
