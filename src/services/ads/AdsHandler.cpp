/*
 * Drives the mediation service: it loads and shows the full-screen formats and the banner, and
 * turns the service's events into those that the reward and interstitial flows wait for.
 * OnSdkInitializedEvent starts the loading; after that a failed load is retried after a pause, and
 * a close or a failed display loads the format again. An interstitial can stand in for a rewarded
 * advert: m_currentRewardShowType marks it until it closes or fails, and its outcome is raised as
 * rewarded events. Load and show calls that throw end in the same handlers as reported failures.
 */
#include "services/ads/AdsHandler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Clock.h"
#include "services/SDKBundle.h"
#include "services/ads/AdTelemetry.h"
#include "services/ads/BannerMeasure.h"
#include "services/ads/MediationEventTracker.h"
#include "services/age/AgeSignalsMgr.h"
#include "services/behavior/AdBehaviorScoreService.h"
#include "services/revenue/VideoAdRevenueMgr.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "[AdsHandler]";
constexpr float AD_RELOAD_DELAY_AFTER_CLOSE = 0.3f;
constexpr float BANNER_SAFE_PADDING_CANVAS = 10;
// A failed load is tried again after 2, 4, ... 64 seconds.
constexpr int kMaxRetryExponent = 6;
// The code of a failure that the service threw instead of reporting it.
constexpr int kThrownErrorCode = -1;

// The service is looked up inside the guard as well, so a throw from the lookup or from the call
// gives false.
template <class Call>
bool CallService(Call call) {
  return Guarded(kTag, "Mediation call failed: ", [&] { call(AdMediation::Current()); });
}

// Meant for the full-screen formats: whatever is not Rewarded gets the interstitial unit, so the
// banner takes its own from the settings.
const std::string& UnitOf(AdFormat format) {
  const SDKBundleSettings& settings = SDKBundle::SDKSettings();
  return format == AdFormat::Rewarded ? settings.androidRewardAdUnitID : settings.androidInterstitialAdUnitID;
}

void ApplyAgeSignalsSettings() {
  const AgeSignalsMgr& ageSignals = AgeSignalsMgr::Instance();
  const bool restricted = ageSignals.ShouldRestrictAds();
  if (const auto& result = ageSignals.CurrentResult()) {
    QelLog::Log(kTag, "Age Signals applied: status={0}, restricted={1}, age={2}", result->StatusName(), restricted,
                result->GetAgeRangeDescription());
  } else {
    QelLog::Log(kTag, "No Age Signals data, using default ad settings");
  }
  AdMediation::Current().SetPrivacy(!restricted, restricted);
}

void OnRevenuePaid(const AdInfo& info) {
  VideoAdRevenueMgr::Instance().TrackMediationAdRevenue(info);
  // Banners are counted here because OnDisplayed passes over them, so one paid view is one banner
  // shown.
  if (info.format == AdFormat::Banner) AdTelemetry::TrackBannerShown();
}

}  // namespace

void AdsHandler::Init() {
  // The privacy settings and the subscriptions come before Initialize, so that they are in place
  // when the first load starts.
  ApplyAgeSignalsSettings();
  VideoAdRevenueMgr::Instance().Init();
  Subscribe();
  // Set first, for a service that is ready before it returns.
  m_isInitSuccess = true;
  if (CallService([this](AdMediation& service) { service.Initialize([this] { OnSdkInitializedEvent(); }); })) {
    QelLog::Log(kTag, "Ads Initialized");
  } else {
    // IsReady then answers false, so no advert is offered. A later Init tries again without
    // subscribing twice.
    m_isInitSuccess = false;
  }
}

void AdsHandler::Subscribe() {
  // InitializeBannerAds calls this too, and a second set of connections would handle each event
  // twice.
  if (std::exchange(m_subscribed, true)) return;
  AdMediation& service = AdMediation::Current();
  m_serviceEvents += service.loaded.Connect([this](const AdInfo& info) { OnLoaded(info); });
  m_serviceEvents += service.loadFailed.Connect([this](const AdError& error) { OnLoadFailed(error); });
  m_serviceEvents += service.displayed.Connect([this](const AdInfo& info) { OnDisplayed(info); });
  m_serviceEvents += service.displayFailed.Connect([this](const AdError& error) { OnDisplayFailed(error); });
  m_serviceEvents += service.revenuePaid.Connect(OnRevenuePaid);
  m_serviceEvents += service.clicked.Connect([this](const AdInfo& info) { OnClicked(info); });
  m_serviceEvents += service.rewarded.Connect([this](const AdInfo&) { OnRewarded(); });
  m_serviceEvents += service.hidden.Connect([this](const AdInfo& info) { OnHidden(info); });
}

void AdsHandler::OnSdkInitializedEvent() {
  QelLog::Log(kTag, "InitializeInterstitialAds");
  Load(AdFormat::Interstitial);
  QelLog::Log(kTag, "InitializeRewardedAds");
  Load(AdFormat::Rewarded);
  if (SDKBundle::IsEnableAndroidBannerAd()) InitializeBannerAds();
  if (SDKBundle::IsEnableDevMode()) CallService([](AdMediation& service) { service.StartDebugging(); });
  MediationEventTracker::Instance().OnMediationSdkInitialized();
}

bool AdsHandler::IsReady(AdFormat format) const {
  bool ready = false;
  if (m_isInitSuccess) CallService([&](AdMediation& service) { ready = service.IsReady(format); });
  return ready;
}

void AdsHandler::Load(AdFormat format) {
  QelLog::Log(kTag, "{}", format == AdFormat::Rewarded ? "LoadRewardedAd" : "OnInterLoadEvent");
  if (!CallService([&](AdMediation& service) { service.Load(format, UnitOf(format)); })) {
    // Goes through the retry, so a call that keeps throwing is repeated at the same growing pauses
    // as a load that keeps failing.
    OnLoadFailed({format, UnitOf(format), kThrownErrorCode});
  }
}

Routine AdsHandler::LoadLater(AdFormat format, float seconds) {
  co_await Seconds{seconds};
  Load(format);
}

void AdsHandler::OnLoaded(const AdInfo& info) {
  if (info.format == AdFormat::Banner) {
    OnBannerLoaded();
    return;
  }
  FullScreenState& state = StateOf(info.format);
  // AdManager compares the revenues of the two formats to choose which one serves a reward.
  state.revenue = info.revenue;
  state.retryAttempt = 0;
  QelLog::Log(kTag, "{}", info.format == AdFormat::Rewarded ? "OnRewardedAdLoadedEvent" : "OnInterLoadSucceedEvent");
}

void AdsHandler::OnLoadFailed(const AdError& error) {
  if (error.format == AdFormat::Banner) {
    m_isBannerLoad = false;
    QelLog::Log(kTag, "OnBannerAdLoadFailedEvent:{0}_{1}", error.adUnitId, error.code);
    return;
  }
  const char* event = error.format == AdFormat::Rewarded ? "OnRewardedAdFailedEvent" : "OnInterstitiaLoadlFailedEvent";
  QelLog::Log(kTag, "{}:{}_{}", event, error.adUnitId, error.code);
  int& attempt = StateOf(error.format).retryAttempt;
  // The first failure waits 1 << 1 = 2 s and the sixth 1 << 6 = 64 s. Later ones stay at 64 s
  // until a load succeeds and OnLoaded sets the attempt back to 0.
  attempt = std::min(attempt + 1, kMaxRetryExponent);
  StartRoutine(LoadLater(error.format, static_cast<float>(1 << attempt)));
}

bool AdsHandler::RequireStarted() const {
  if (!m_isInitSuccess) QelLog::LogE(kTag, "The mediation service is not started");
  return m_isInitSuccess;
}

void AdsHandler::ShowInterstitialAD() {
  if (!IsInterstitialADReady()) return;
  Show(AdFormat::Interstitial);
  QelLog::Log(kTag, "ShowInterAD");
}

// Does not ask whether an advert is loaded, which the callers check first. A show that fails comes
// back through OnDisplayFailed.
void AdsHandler::ShowRewardAD() {
  if (RequireStarted()) Show(AdFormat::Rewarded);
}

void AdsHandler::ShowInterstitialAsReward(RewardShowType type) {
  if (!RequireStarted()) return;
  // The type and the flag are set before Show, since the events of the advert may arrive inside
  // that call. The flag has to be reset, or the display of an earlier substitute would earn this
  // reward.
  m_currentRewardShowType = type;
  m_interAsRewardDisplayed = false;
  Show(AdFormat::Interstitial);
  QelLog::Log(kTag, "ShowInterstitialAsReward, type={0}", EnumName(type));
}

void AdsHandler::Show(AdFormat format) {
  // The play duration is measured from here, so it includes the time that the advert takes to
  // appear.
  StateOf(format).displayStartTime = Clock::UtcNow();
  if (!CallService([&](AdMediation& service) { service.Show(format); })) {
    OnDisplayFailed({format, UnitOf(format), kThrownErrorCode});
  }
}

void AdsHandler::OnDisplayed(const AdInfo& info) {
  if (info.format == AdFormat::Banner) return;
  auto* scorer = AdBehaviorScoreService::IfEnabled();
  if (scorer) scorer->RecordAdPlay();
  if (info.format == AdFormat::Rewarded) {
    AdTelemetry::TrackShown(AdFormat::Rewarded);
    QelLog::Log(kTag, "OnRewardedAdDisplayedEvent");
  } else if (IsSubstitute()) {
    // OnSubstituteHidden pays the reward if this is set. The substitute is tracked as a rewarded
    // advert with the reason for the replacement, and is left out of the session's interstitials.
    m_interAsRewardDisplayed = true;
    AdTelemetry::TrackShown(AdFormat::Rewarded);
    AdTelemetry::TrackRewardedReplaced(m_currentRewardShowType == RewardShowType::NotReady ? "NotReady" : "HighEcpm");
    QelLog::Log(kTag, "InterAsReward DisplayedEvent, type={0}", EnumName(m_currentRewardShowType));
  } else {
    AdTelemetry::TrackShown(AdFormat::Interstitial);
    if (scorer) scorer->CountSessionInterstitial();
    QelLog::Log(kTag, "OnInterSucceedShownEvent");
  }
  MediationEventTracker::Instance().TrackAdView();
}

void AdsHandler::OnDisplayFailed(const AdError& error) {
  if (error.format == AdFormat::Banner) return;
  if (error.format == AdFormat::Rewarded) {
    OnRewardedFailedToDisplay(error);
  } else if (IsSubstitute()) {
    OnSubstituteFailedToDisplay();
  } else {
    OnInterFailedToShowEvent();
  }
  // The failed format is loaded again even when another advert has taken over the request.
  Load(error.format);
}

void AdsHandler::OnRewardedFailedToDisplay(const AdError& error) {
  QelLog::Log(kTag, "OnRewardedAdFailedToDisplayEvent:{0}_{1}", error.adUnitId, error.code);
  if (SDKBundle::IsEnableInterstitialAsReward() && IsInterstitialADReady()) {
    QelLog::Log(kTag, "Reward FailedToDisplay, fallback to InterAsReward(NotReady)");
    // No event is raised yet, so the request stays open for the substitute. As its type is
    // NotReady, its failure ends the request; going back to the rewarded advert could make two
    // failing formats call each other without end.
    ShowInterstitialAsReward(RewardShowType::NotReady);
  } else {
    OnRVFailedToShowEvent();
  }
}

void AdsHandler::OnSubstituteFailedToDisplay() {
  // Cleared before the fallback, so that the next ordinary interstitial is not taken for a
  // substitute.
  const RewardShowType type = std::exchange(m_currentRewardShowType, RewardShowType::None);
  QelLog::Log(kTag, "InterAsReward FailedToDisplay, type={0}", EnumName(type));
  // The longest chain is a HighEcpm interstitial, the rewarded advert, then a NotReady
  // interstitial; if that fails too, the failure is raised.
  if (type == RewardShowType::HighEcpm && IsRewardADReady()) {
    QelLog::Log(kTag, "InterAsReward HighEcpm failed, fallback to Reward");
    ShowRewardAD();
  } else {
    OnRVFailedToShowEvent();
  }
}

void AdsHandler::OnClicked(const AdInfo& info) {
  if (info.format == AdFormat::Banner) {
    QelLog::Log(kTag, "OnBannerAdClickedEvent");
    return;
  }
  MediationEventTracker::Instance().TrackAdClicked();
  if (info.format == AdFormat::Rewarded) {
    QelLog::Log(kTag, "OnRewardedAdClickedEvent");
  } else {
    QelLog::Log(kTag, "{}", IsSubstitute() ? "InterAsReward ClickedEvent -> RVClick" : "OnInterClickEventEvent");
  }
  if (auto* scorer = AdBehaviorScoreService::IfEnabled()) {
    scorer->AddLivingDaysAdRecord(LivingDaysAdActionType::ClickAd);
    // A substitute is scored under its real format, "Interstitial", although it is tracked as
    // rewarded when shown.
    scorer->OnAdClicked(AdTelemetry::FormatName(info.format), info);
  }
}

void AdsHandler::OnRewarded() {
  OnRVRewardUserEvent();
  QelLog::Log(kTag, "OnRewardedAdReceivedRewardEvent");
}

void AdsHandler::OnHidden(const AdInfo& info) {
  if (info.format == AdFormat::Banner) return;
  AdTelemetry::TrackAdPlayDuration(StateOf(info.format).displayStartTime, info);
  if (info.format == AdFormat::Rewarded) {
    OnRVCloseEvent();
    QelLog::Log(kTag, "OnRewardedAdHideEvent");
  } else {
    // A substitute does not raise OnInterCloseEvent, so AdManager does not score it as a closed
    // interstitial as well.
    IsSubstitute() ? OnSubstituteHidden() : OnInterCloseEvent();
    QelLog::Log(kTag, "OnInterstitialHideEvent");
  }
  StartRoutine(LoadLater(info.format, AD_RELOAD_DELAY_AFTER_CLOSE));
}

void AdsHandler::OnSubstituteHidden() {
  const RewardShowType type = std::exchange(m_currentRewardShowType, RewardShowType::None);
  // Closing a substitute that was displayed earns the reward, however long it was watched. One
  // that was not displayed raises just the close, so neither callback of the request runs.
  if (m_interAsRewardDisplayed) {
    QelLog::Log(kTag, "InterAsReward HideEvent -> RewardUser, type={0}", EnumName(type));
    OnRVRewardUserEvent();
  } else {
    QelLog::Log(kTag, "InterAsReward HideEvent but not displayed, type={0}", EnumName(type));
  }
  OnRVCloseEvent();
}

void AdsHandler::InitializeBannerAds() {
  QelLog::Log(kTag, "InitializeBannerAds");
  Subscribe();
  m_bannerInitialize = true;
  CallService([](AdMediation& service) { service.CreateBanner(SDKBundle::SDKSettings().androidBannerAdUnitID); });
}

void AdsHandler::OnBannerLoaded() {
  m_isBannerLoad = true;
  OnBannerLoadEvent();
  QelLog::Log(kTag, "OnBannerAdLoadedEvent");
  // The event above goes out at each load, but the background is set after the first one alone.
  if (std::exchange(m_isSetBannerBG, true)) return;
  CallService([](AdMediation& service) { service.SetBannerBackground(SDKBundle::SDKSettings().bannerBGColor); });
}

void AdsHandler::SetBannerVisible(bool visible) {
  if (m_isInitSuccess) CallService([&](AdMediation& service) { service.SetBannerVisible(visible); });
}

float AdsHandler::GetBannerHeigh() {
  Guarded(kTag, "Measuring the banner failed: ", [this] {
    if (const auto height = MeasureBannerHeight()) {
      // A measured height of 90 gives 100. When measuring gives nothing or throws, the last good
      // height is returned again, or 0 if there has been none.
      m_lastValidBannerHeight = *height + BANNER_SAFE_PADDING_CANVAS;
    }
  });
  return m_lastValidBannerHeight.value_or(0);
}

}  // namespace pebblor
