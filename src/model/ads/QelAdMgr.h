#pragma once

#include <string>
#include <string_view>

#include "framework/IntervalTimer.h"
#include "framework/Saved.h"
#include "framework/Singleton.h"
#include "framework/bus/Send.h"
#include "platform/base/Names.h"
#include "platform/base/Signal.h"
#include "platform/core/Routine.h"

namespace pebblor {

// Whether adverts are removed: not, for a time, or for good.
BOOST_DEFINE_ENUM_CLASS(RemoveADType, None, Limit, Plus)

// The game's only door to adverts and design events.
class QelAdMgr : public Singleton<QelAdMgr> {
 public:
  void Init();
  // Runs the interstitial timer and keeps asking for the banner. It may be called before Init.
  void Update();

  // `doneCallBack` runs once if the reward is granted: at once with a ticket or with adverts removed, else after the
  // advert. A new request drops the callback of one that is still pending.
  void ShowRewardAD(std::string_view adType, Action doneCallBack);
  bool IsRewardADReady() const;
  // `doneCallBack` runs after the next interstitial closes; never while adverts are removed.
  void ShowInterstitialAD(Action doneCallBack = nullptr);

  // The gift of an advert break: gold of kBreakCashTime seconds of income, and kBreakDiamonds. It is owed from the
  // moment the break is shown until it is paid, and is kept in the save meanwhile, so that a game stopped in between
  // pays it when it starts again.
  static constexpr double kBreakCashTime = 30;
  static constexpr int kBreakDiamonds = 1;
  // Returns the gold owed.
  double OweBreakGift();
  // False when nothing is owed.
  bool PayBreakGift();

  // In canvas units; 0 while there is no banner. OnBannerShow announces a change.
  float GetBannerHeight() const;

  RemoveADType GetRemoveADType() const { return m_removeADType; }
  void RemoveAds(RemoveADType type);

  void TrackEvent(std::string_view eventName) const;
  // Every tenth upgrade is reported.
  void AddUpgradeTimes();

 private:
  static constexpr float kCheckBannerTime = 5;
  static constexpr double kNoBreakGift = -1;

  bool AdsRemoved() const { return GetRemoveADType() != RemoveADType::None; }
  bool TryWaiveAdvert();
  void SuccessRewardAD();

  void UpdateInterTimer();
  void RestartInterTimer();
  void OnInterClose();
  Routine CoDelay();

  void InitBanner();
  void ShowBannerAD();
  void HideBanner();
  void OnBannerLoadEvent();
  void TutorialChange();

  Saved<RemoveADType> m_removeADType;
  Saved<int> m_upgradeTimes;
  // Gold of the break gift that is owed, or kNoBreakGift.
  Saved<double> m_breakGiftCash;

  std::string m_lastADType;
  Action m_rewardDoneCallBack;
  Action m_interADDoneCallback;
  float m_curInterTime = 0;

  bool m_isBannerInit = false;
  bool m_showBanner = false;
  IntervalTimer m_bannerTimer{kCheckBannerTime};

  Connections m_advertEvents;
  Listeners m_listeners;
};

}  // namespace pebblor
