/*
 * Decides when adverts are shown and what happens after them. A rewarded request is refused at its
 * daily cap, waived by a removal or a ticket, or passed to AdManager with its callback kept until
 * the advert succeeds. Update advances the interstitial timer and retries the banner, and both
 * rest while adverts are removed or the base tutorial runs. A rewarded advert, a closed
 * interstitial and a change of removal each start the interstitial wait again.
 */
#include "model/ads/QelAdMgr.h"

#include <utility>

#include "framework/CoDelegator.h"
#include "framework/GameStateMgr.h"
#include "model/SavedLimits.h"
#include "model/Screens.h"
#include "model/ads/NoAdsMgr.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "services/SDKBundle.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsHandler.h"

namespace pebblor {
namespace {

// Seconds: the interstitial timer, the countdown at its end, and how far it falls back when no advert is loaded.
constexpr float kMaxInterTime = 120;
constexpr float kInterCountTime = 3;
constexpr float kInterRetryTime = 5;
constexpr float kAfterInterDelay = 0.1f;
constexpr int kUpgradesPerEvent = 10;

// Clears first, so that the callback may make a new request.
void RunOnce(Action& callback) {
  if (const Action run = std::exchange(callback, nullptr)) run();
}

}  // namespace

void QelAdMgr::Init() {
  m_removeADType = LoadEnum<RemoveADType>("REMOVE_AD_KEY");
  m_upgradeTimes = LoadCount("UPGRADE_TIMES");
  m_breakGiftCash.Load("AdBreakGiftCash", kNoBreakGift);
  // Pays a gift that was still owed when the game last stopped; CurrencyMgr has been started by
  // then.
  PayBreakGift();
  AdsHandler& handler = AdsHandler::Instance();
  m_advertEvents += handler.OnInterCloseEvent.Connect([this] { OnInterClose(); });
  m_advertEvents += handler.OnBannerLoadEvent.Connect([this] { OnBannerLoadEvent(); });
  // After the connections above, so that a banner's load event finds its listener.
  InitBanner();
  m_listeners.Add(SendType::TutorialChange, this, &QelAdMgr::TutorialChange);
}

void QelAdMgr::Update() {
  if (AdsRemoved() || TutorialMgr::InBaseTutorial() || Screens::Instance().IsInterADWindowActive()) return;
  UpdateInterTimer();
  if (!m_showBanner && GameStateMgr::Instance().CurState() != GameState::Loading && m_bannerTimer.Tick()) {
    ShowBannerAD();
  }
}

void QelAdMgr::ShowRewardAD(std::string_view adType, Action doneCallBack) {
  const std::string placement(adType);
  NoAdsMgr& limits = NoAdsMgr::Instance();
  // Checked before the waiver, so no ticket is spent on a refused reward.
  if (limits.IsMaxRewardPlusCount(placement)) return Screens::Instance().ShowTip("Waiting to refresh!");
  if (TryWaiveAdvert()) {
    RunOnce(doneCallBack);
    return limits.AddRewardPlusCount(placement, 1);
  }
  if (!IsRewardADReady()) Screens::Instance().ShowTip("AD not ready");
  m_rewardDoneCallBack = std::move(doneCallBack);
  m_lastADType = placement;
  AdManager::Instance().ShowRewardAD(placement, [this] { SuccessRewardAD(); });
}

bool QelAdMgr::IsRewardADReady() const { return AdManager::Instance().IsRewardADReady(); }

// Spends a ticket if that is what it takes.
bool QelAdMgr::TryWaiveAdvert() {
  NoAdsMgr& limits = NoAdsMgr::Instance();
  // While adverts are removed no ticket is touched: Plus always waives, any other removal only
  // once it has begun.
  if (AdsRemoved()) return GetRemoveADType() == RemoveADType::Plus || limits.CanUse();
  if (limits.ADTicketCount() < 1) return false;
  limits.SetADTicketCount(limits.ADTicketCount() - 1);
  return true;
}

void QelAdMgr::SuccessRewardAD() {
  // Copied first, because the callback may request another advert and so overwrite m_lastADType.
  const std::string placement = m_lastADType;
  RunOnce(m_rewardDoneCallBack);
  RestartInterTimer();
  NoAdsMgr::Instance().AddRewardPlusCount(placement, 1);
}

void QelAdMgr::ShowInterstitialAD(Action doneCallBack) {
  if (AdsRemoved()) return;
  m_interADDoneCallback = std::move(doneCallBack);
  AdManager::Instance().ShowInterstitialAD();
}

double QelAdMgr::OweBreakGift() {
  // Fixed and stored when it is offered, so that Init can still pay it after a restart.
  m_breakGiftCash = MachineMgr::Instance().GetSecondIncome() * kBreakCashTime;
  return m_breakGiftCash;
}

bool QelAdMgr::PayBreakGift() {
  const double cash = m_breakGiftCash;
  if (cash < 0) return false;
  // Cleared before paying, so a second call pays nothing. A stored 0 is still a gift, with
  // diamonds alone; only a value below 0 means none.
  m_breakGiftCash = kNoBreakGift;
  CurrencyMgr::Instance().AddCoin(cash);
  CurrencyMgr::Instance().AddDiamond(kBreakDiamonds);
  return true;
}

// Runs freely to 117 s. The last 3 s pass only while an advert is ready, with progress sent from 0
// to 1: at 118.5 it is 1 - 1.5 / 3 = 0.5. With none ready the timer falls back 5 s, say from 117
// to 112, and climbs again before it next asks.
void QelAdMgr::UpdateInterTimer() {
  if (kMaxInterTime - m_curInterTime > kInterCountTime) {
    m_curInterTime += Time::Delta();
  } else if (AdManager::Instance().IsInterstitialADReady()) {
    m_curInterTime += Time::Delta();
    Send::SendMsg(SendType::InterADTimeCount, Clamp01(1 - (kMaxInterTime - m_curInterTime) / kInterCountTime));
  } else {
    m_curInterTime -= kInterRetryTime;
  }
  if (m_curInterTime < kMaxInterTime) return;
  m_curInterTime = 0;
  Screens::Instance().OpenInterADWindow();
}

void QelAdMgr::RestartInterTimer() {
  m_curInterTime = 0;
  Send::SendMsg(SendType::HideInterADTime);
}

void QelAdMgr::OnInterClose() { CoDelegator::Start(CoDelay()); }

Routine QelAdMgr::CoDelay() {
  co_await Seconds{kAfterInterDelay};
  RunOnce(m_interADDoneCallback);
  RestartInterTimer();
}

void QelAdMgr::InitBanner() {
  if (AdsRemoved() || TutorialMgr::InBaseTutorial() || !SDKBundle::IsEnableAndroidBannerAd()) return;
  // Set only once the checks above pass, so each TutorialChange tries again until then.
  m_isBannerInit = true;
  AdsHandler::Instance().InitializeBannerAds();
}

// m_showBanner becomes true only for a loaded banner; until then Update's timer and the load event
// call this again.
void QelAdMgr::ShowBannerAD() {
  if (AdsRemoved() || !SDKBundle::IsEnableAndroidBannerAd()) return;
  if (AdsHandler::Instance().IsBannerLoad()) {
    m_showBanner = true;
    Send::SendMsg(SendType::OnBannerShow, true);
  }
  AdManager::Instance().ShowBannerAD();
}

void QelAdMgr::HideBanner() {
  m_showBanner = false;
  AdManager::Instance().HideBannerAD();
  Send::SendMsg(SendType::OnBannerShow, false);
}

void QelAdMgr::OnBannerLoadEvent() {
  if (!m_showBanner) ShowBannerAD();
}

void QelAdMgr::TutorialChange() {
  if (!m_isBannerInit) InitBanner();
}

float QelAdMgr::GetBannerHeight() const { return m_showBanner ? AdManager::Instance().GetBannerHeigh() : 0; }

void QelAdMgr::RemoveAds(RemoveADType type) {
  // Stored before the message, so that its listeners already find the new type.
  m_removeADType = type;
  Log::Info("Remove Inter AD Success!");
  Send::SendMsg(SendType::RemoveAd);
  RestartInterTimer();
  if (AdsRemoved()) HideBanner();
}

void QelAdMgr::TrackEvent(std::string_view eventName) const { SDKBundle::TrackCustomEvent(std::string(eventName)); }

// The tenth upgrade sends the event and puts the count back to 0.
void QelAdMgr::AddUpgradeTimes() {
  m_upgradeTimes += 1;
  if (m_upgradeTimes < kUpgradesPerEvent) return;
  m_upgradeTimes = 0;
  SDKBundle::LevelTotalEvent();
}

}  // namespace pebblor
