/*
 * Decides whether a full-screen advert may be shown and passes it to AdsHandler, whose events come
 * back to settle the request. OnUpdate counts down the opening wait and then counts up the
 * interval, and ShowInterstitialAD refuses until both are over. The end of an interstitial or a
 * granted reward starts the interval again. ShowRewardAD keeps the callbacks of one request, which
 * a reward or a failure uses up. Init must come first, as it connects the events, and the clocks
 * stand still until AdsHandler has started.
 */
#include "services/ads/AdManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"
#include "services/SDKBundle.h"
#include "services/ads/AdTelemetry.h"
#include "services/ads/AdsHandler.h"
#include "services/behavior/AdBehaviorLifecycleBridge.h"
#include "services/behavior/AdBehaviorScoreService.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "[AdManager]";

constexpr std::string_view REWARD_AD_COUNT = "PLAYER_AD_COUNT";
constexpr std::string_view INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
constexpr std::string_view AD_IS_FIRST_OPEN = "AD_IS_FIRST_OPEN";
constexpr std::string_view REMOVE_AD_KEY = "REMOVE_NO_KEY";

constexpr float kDelayRewardTime = 0.1f;
constexpr float kBannerRetryTime = 1;
constexpr std::array kReportedAdCounts{1, 5, 10, 15, 20};

// Reports just the listed counts: the fifth reward sends "ad_Reward_Count_5", the sixth sends
// nothing.
void LogAdCount(std::string_view kind, int count) {
  if (std::ranges::find(kReportedAdCounts, count) == kReportedAdCounts.end()) return;
  const std::string event = Format("ad_{0}_Count_{1}", kind, count);
  SDKBundle::TrackHubCustomEvent(event);
  SDKBundle::TrackSecondAttributionCustomEvent(event);
}

void CountAd(std::string_view kind, std::string_view key) {
  KeyValueStore& store = KeyValueStore::Current();
  // Added as a double, so that the sum cannot overflow an int before ToInt converts it.
  const int count = ToInt(store.GetInt(key) + 1.0);
  LogAdCount(kind, count);
  store.SetInt(key, count);
}

void ScoreCompletedAd(LivingDaysAdActionType action) {
  if (auto* scorer = AdBehaviorScoreService::IfEnabled()) {
    scorer->AddLivingDaysAdRecord(action);
    scorer->RecordAdCompleted();
  }
}

}  // namespace

void AdManager::Init() {
  m_isRemoveAD = KeyValueStore::Current().GetInt(REMOVE_AD_KEY) == 1;
  if (auto* scorer = AdBehaviorScoreService::IfEnabled()) {
    // Runs before GetCurrentInterstitialInterval, which takes its value from the scorer when there
    // is one.
    scorer->OnColdStart();
    AdBehaviorLifecycleBridge::Start();
  }
  m_interIntervalTime = GetCurrentInterstitialInterval();
  if (SDKBundle::SDKSettings().enableOpenIntervalTime) StartOpeningWait();
  // Counts the opening wait, or the whole interval if there is none, as already passed. With an
  // opening wait of 30 s and an interval of 90 s the first interstitial may come after 30 + 60 =
  // 90 s; with 60 s and 40 s it may come after 60 s. A restart of the interval in between sets
  // this back to 0.
  m_curInterTime = m_interIntervalTime;

  AdsHandler& handler = AdsHandler::Instance();
  m_handlerEvents += handler.OnInterCloseEvent.Connect([this] { OnInterClose(); });
  // Leaves the callbacks alone: a reward reported after the close still pays, and the next request
  // replaces them.
  m_handlerEvents += handler.OnRVCloseEvent.Connect([this] { m_isPlayingAD = false; });
  m_handlerEvents += handler.OnRVRewardUserEvent.Connect([this] { OnRVRewardUser(); });
  m_handlerEvents += handler.OnRVFailedToShowEvent.Connect([this] { FailRewardRequest(); });
  m_handlerEvents += handler.OnInterFailedToShowEvent.Connect([this] { EndInterstitial(); });
  handler.Init();
}

void AdManager::StartOpeningWait() {
  const SDKBundleSettings& settings = SDKBundle::SDKSettings();
  KeyValueStore& store = KeyValueStore::Current();
  const bool isFirstOpen = store.GetInt(AD_IS_FIRST_OPEN, 1) == 1;
  m_cutdownOpenTime = isFirstOpen ? settings.firstOpenInterstitialIntervalTime : settings.OpenInterstitialIntervalTime;
  m_interIntervalTime = m_cutdownOpenTime;
  store.SetInt(AD_IS_FIRST_OPEN, 0);
  store.Flush();
}

void AdManager::OnUpdate() {
  if (!AdsHandler::Instance().IsInitSuccess()) return;
  if (m_waitToShowBanner) UpdateBannerWait();
  // Removed adverts stop the interval but not the banner retries above. Once the interval is over
  // it stays over until RestartInterval.
  if (!m_isRemoveAD && !m_isReadyInterTime) UpdateInterval();
}

void AdManager::UpdateBannerWait() {
  m_curWaitBannerTime += Time::Delta();
  if (m_curWaitBannerTime < kBannerRetryTime) return;
  m_curWaitBannerTime = 0;
  ShowBannerAD();
}

void AdManager::UpdateInterval() {
  if (m_cutdownOpenTime > 0) {
    m_cutdownOpenTime -= Time::Delta();
    if (m_cutdownOpenTime > 0) return;
    m_interIntervalTime = GetCurrentInterstitialInterval();
  }
  m_curInterTime += Time::Delta();
  m_isReadyInterTime = m_curInterTime >= m_interIntervalTime;
}

void AdManager::RestartInterval() {
  m_curInterTime = 0;
  m_isReadyInterTime = false;
  m_interIntervalTime = GetCurrentInterstitialInterval();
}

float AdManager::GetCurrentInterstitialInterval() const {
  const auto* scorer = AdBehaviorScoreService::IfEnabled();
  return scorer ? scorer->GetCurrentInterstitialCooldown() : SDKBundle::SDKSettings().interstitialIntervalTime;
}

bool AdManager::IsRewardADReady() const { return AdsHandler::Instance().IsRewardADReady() || CanUseInterAsReward(); }

// Neither the interval nor removed adverts count here, so a loaded interstitial may serve a reward
// at any time.
bool AdManager::CanUseInterAsReward() const {
  return IsInterstitialADReady() && SDKBundle::IsEnableInterstitialAsReward();
}

// A negative rewarded revenue keeps the rewarded advert, and so does a tie: against 0.02 for the
// rewarded one, an interstitial at 0.03 wins and one at 0.02 does not.
bool AdManager::ShouldUseInterForHighEcpm() const {
  const AdsHandler& handler = AdsHandler::Instance();
  return handler.GetRewardRevenue() >= 0 && handler.GetInterstitialRevenue() > handler.GetRewardRevenue();
}

void AdManager::ShowRewardAD(const std::string& placement, Action onReward, Action onFail) {
  if (!IsRewardADReady()) {
    // The request of an advert that is on screen stays as it is, so that watching it still pays.
    if (!m_isPlayingAD) m_rewardDoneCallBack = m_rewardFailedCallBack = nullptr;
    if (onFail) onFail();
    QelLog::Log(kTag, "ShowRewardAD -> Failed, nothing ready");
    return;
  }
  // The callbacks and m_isPlayingAD are set before the show, because a failure can reach
  // FailRewardRequest inside that call. Set afterwards, they would bring back a request that is
  // already over.
  m_rewardDoneCallBack = std::move(onReward);
  m_rewardFailedCallBack = std::move(onFail);
  if (auto* scorer = AdBehaviorScoreService::IfEnabled()) {
    scorer->AddLivingDaysAdRecord(LivingDaysAdActionType::ClickRewardAdBtn);
  }
  AdTelemetry::TrackPlacement(AdFormat::Rewarded, placement);
  m_isPlayingAD = true;

  AdsHandler& handler = AdsHandler::Instance();
  if (!handler.IsRewardADReady()) {
    handler.ShowInterstitialAsReward(RewardShowType::NotReady);
    QelLog::Log(kTag, "ShowRewardAD -> InterAsReward(NotReady)");
  } else if (CanUseInterAsReward() && ShouldUseInterForHighEcpm()) {
    handler.ShowInterstitialAsReward(RewardShowType::HighEcpm);
    QelLog::Log(kTag, "ShowRewardAD -> InterAsReward(HighEcpm)");
  } else {
    handler.ShowRewardAD();
    QelLog::Log(kTag, "ShowRewardAD -> Reward");
  }
}

void AdManager::OnRVRewardUser() {
  CountAd("Reward", REWARD_AD_COUNT);
  ScoreCompletedAd(LivingDaysAdActionType::GainRewardAd);
  m_rewardFailedCallBack = nullptr;
  // The callback moves into the routine, so a new request during the delay does not replace it,
  // and a second reward event finds nothing left to pay.
  StartRoutine(GrantReward(std::exchange(m_rewardDoneCallBack, nullptr)));
}

Routine AdManager::GrantReward(Action onReward) {
  co_await Seconds{kDelayRewardTime};
  if (onReward) onReward();
  // A granted reward also puts off the next interstitial by a whole interval.
  RestartInterval();
}

void AdManager::FailRewardRequest() {
  m_isPlayingAD = false;
  m_rewardDoneCallBack = nullptr;
  // The state is cleared before onFail runs, since onFail may make a new request, whose callbacks
  // would be lost if the clearing came later.
  if (const Action onFail = std::exchange(m_rewardFailedCallBack, nullptr)) onFail();
}

bool AdManager::IsInterstitialADReady() const { return AdsHandler::Instance().IsInterstitialADReady(); }

void AdManager::ShowInterstitialAD(const std::string& placement) {
  if (m_cutdownOpenTime > 0) {
    QelLog::Log(kTag, "Skip Inter, CutDown Open Time");
    return;
  }
  if (m_isRemoveAD || !m_isReadyInterTime) {
    QelLog::Log(kTag, "Skip Inter, IsRemoveAD_{0}:InterTime_{1}", m_isRemoveAD, m_isReadyInterTime);
    return;
  }
  if (!IsInterstitialADReady()) return;
  if (!placement.empty()) AdTelemetry::TrackPlacement(AdFormat::Interstitial, placement);
  m_isPlayingAD = true;
  AdsHandler::Instance().ShowInterstitialAD();
  CountAd("Interstitial", INTERSTITIAL_AD_COUNT);
  // The interval starts again when the advert closes or fails to show, so in the end it is
  // measured from there.
  RestartInterval();
}

// An interstitial shown for a reward does not come here, as AdsHandler raises OnRVCloseEvent for
// it.
void AdManager::OnInterClose() {
  ScoreCompletedAd(LivingDaysAdActionType::ClosedInterAd);
  EndInterstitial();
}

void AdManager::EndInterstitial() {
  m_isPlayingAD = false;
  RestartInterval();
}

void AdManager::ShowBannerAD() {
  AdsHandler& handler = AdsHandler::Instance();
  // While the banner has not been created, OnUpdate calls this again about once a second;
  // HideBannerAD ends the wait.
  m_waitToShowBanner = !handler.BannerInitialize();
  if (!m_waitToShowBanner) handler.ShowBanner();
}

void AdManager::HideBannerAD() {
  m_curWaitBannerTime = 0;
  m_waitToShowBanner = false;
  AdsHandler::Instance().HideBanner();
}

float AdManager::GetBannerHeigh() const { return AdsHandler::Instance().GetBannerHeigh(); }

}  // namespace pebblor
