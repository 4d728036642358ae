#pragma once

#include <optional>

#include <boost/describe/enum.hpp>

#include "framework/SingletonComponent.h"
#include "platform/base/Date.h"
#include "platform/base/Signal.h"
#include "platform/outside/AdMediation.h"

namespace pebblor {

// Why an interstitial is shown in place of a rewarded advert; None for a plain interstitial.
BOOST_DEFINE_ENUM_CLASS(RewardShowType, None, Reward, NotReady, HighEcpm)

// Drives the mediation service: it keeps both full-screen formats loaded, runs the banner, turns the service's
// callbacks into plain events and reports every advert shown.
class AdsHandler : public SingletonComponent<AdsHandler> {
 public:
  void Init();
  // Whether the service was asked to start.
  bool IsInitSuccess() const { return m_isInitSuccess; }

  bool IsInterstitialADReady() const { return IsReady(AdFormat::Interstitial); }
  bool IsRewardADReady() const { return IsReady(AdFormat::Rewarded); }
  // Of the advert loaded last; negative when there is none or it reported none.
  double GetInterstitialRevenue() const { return m_interstitial.revenue; }
  double GetRewardRevenue() const { return m_rewarded.revenue; }

  void ShowInterstitialAD();
  void ShowRewardAD();
  // Closing it raises the events of a rewarded advert.
  void ShowInterstitialAsReward(RewardShowType type);

  // May be called before Init, and more than once.
  void InitializeBannerAds();
  bool BannerInitialize() const { return m_bannerInitialize; }
  bool IsBannerLoad() const { return m_isBannerLoad; }
  void ShowBanner() { SetBannerVisible(true); }
  void HideBanner() { SetBannerVisible(false); }
  // In canvas units, with a margin. The last good height when it cannot be measured, and 0 when it never could.
  float GetBannerHeigh();

  // Only for plain interstitials.
  Signal<> OnInterCloseEvent;
  Signal<> OnInterFailedToShowEvent;
  Signal<> OnRVRewardUserEvent;
  Signal<> OnRVCloseEvent;
  Signal<> OnRVFailedToShowEvent;
  Signal<> OnBannerLoadEvent;

 private:
  struct FullScreenState {
    double revenue = -1;
    int retryAttempt = 0;
    DateTime displayStartTime;
  };

  FullScreenState& StateOf(AdFormat format) { return format == AdFormat::Rewarded ? m_rewarded : m_interstitial; }
  bool IsSubstitute() const { return m_currentRewardShowType != RewardShowType::None; }
  bool IsReady(AdFormat format) const;
  bool RequireStarted() const;
  void Subscribe();
  void OnSdkInitializedEvent();

  void Load(AdFormat format);
  Routine LoadLater(AdFormat format, float seconds);
  void Show(AdFormat format);
  void SetBannerVisible(bool visible);

  void OnLoaded(const AdInfo& info);
  void OnBannerLoaded();
  void OnLoadFailed(const AdError& error);
  void OnDisplayed(const AdInfo& info);
  void OnDisplayFailed(const AdError& error);
  void OnRewardedFailedToDisplay(const AdError& error);
  void OnSubstituteFailedToDisplay();
  void OnClicked(const AdInfo& info);
  void OnRewarded();
  void OnHidden(const AdInfo& info);
  void OnSubstituteHidden();

  Connections m_serviceEvents;
  bool m_subscribed = false;
  bool m_isInitSuccess = false;

  FullScreenState m_interstitial;
  FullScreenState m_rewarded;
  RewardShowType m_currentRewardShowType = RewardShowType::None;
  bool m_interAsRewardDisplayed = false;

  bool m_bannerInitialize = false;
  bool m_isBannerLoad = false;
  bool m_isSetBannerBG = false;
  std::optional<float> m_lastValidBannerHeight;
};

}  // namespace pebblor
