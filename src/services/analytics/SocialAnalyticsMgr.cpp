/*
 * Sends app events and purchases to the social network's service and keeps them in memory while it
 * is not ready. Init, and later each resume, leads to TryInitialize, which either asks the service
 * to start or, if it is running, goes straight to CompleteInitialization; that activates the
 * application and empties the stores. Paid adverts add to a saved sum that is reported as a
 * purchase once it reaches a threshold for the country.
 */
#include "services/analytics/SocialAnalyticsMgr.h"

#include <algorithm>
#include <utility>

#include "platform/core/Time.h"
#include "platform/outside/SocialService.h"
#include "platform/store/KeyValueStore.h"
#include "services/SDKBundle.h"
#include "services/revenue/Impression.h"
#include "services/revenue/QelLtvTracker.h"
#include "services/revenue/QelMilestoneTracker.h"
#include "services/revenue/RevenueThresholds.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "SocialAnalyticsMgr";
constexpr std::string_view kPurchaseAccumulatorKey = "SOCIAL_AD_REVENUE_PURCHASE";
constexpr std::size_t MAX_STORED_EVENT_COUNT = 200;

template <class Event>
bool Store(std::vector<Event>& events, Event event) {
  // A full list refuses the new event and keeps the older ones.
  if (events.size() >= MAX_STORED_EVENT_COUNT) return false;
  events.push_back(std::move(event));
  return true;
}

bool SendPurchase(float amount, const std::string& currency, const EventParams& params) {
  return Guarded(kTag, "LogPurchase failed: ", [&] { SocialService::Current().LogPurchase(amount, currency, params); });
}

// The advert revenue that is reported as one purchase.
float PurchaseThreshold(std::string_view country) {
  // The lower bounds apply to the summed revenue, not to a single advert; an unlisted or empty
  // country gets the last one.
  if (country == "US") return 0.05f;
  if (country == "GB" || country == "DE") return 0.03f;
  if (country == "BR" || country == "FR") return 0.02f;
  return 0.01f;
}

}  // namespace

bool SocialAnalyticsMgr::IsConfigured() { return !Trim(SDKBundle::SDKSettings().socialAppId).empty(); }

// A failing query leaves `ready` false, so the callers store their events or try the start again.
bool SocialAnalyticsMgr::IsReady() {
  bool ready = false;
  Guarded(kTag, "IsInitialized failed: ", [&] { ready = SocialService::Current().IsInitialized(); });
  return ready;
}

void SocialAnalyticsMgr::Init() {
  m_initializationRequested = true;
  m_serviceEvents += Impression::Subscribe(kTag, "AdRevenue failed: ", [this](const AdInfo& ad) { OnPaidEvent(ad); });
  // Game time stands still while the service reports the game as hidden, and runs at normal speed
  // once it is shown again.
  m_serviceEvents += SocialService::Current().gameShown.Connect([](bool shown) { Time::SetScale(shown ? 1 : 0); });
  TryInitialize();
}

void SocialAnalyticsMgr::OnApplicationResume() {
  // A resume before Init must not start the service.
  if (m_initializationRequested) TryInitialize();
}

void SocialAnalyticsMgr::TryInitialize() {
  if (IsReady()) {
    CompleteInitialization();
    return;
  }
  // The flag marks a request that still waits for its callback, so a resume in the meantime does
  // not send a second one.
  if (std::exchange(m_isInitializing, true)) return;
  const bool requested = Guarded(kTag, "Init failed: ", [this] {
    SocialService::Current().Initialize(SDKBundle::SDKSettings().socialAppId, [this] { InitCallback(); });
  });
  // A request that failed has no callback to wait for; with the flag left set, no later resume
  // could try again.
  if (!requested) m_isInitializing = false;
}

void SocialAnalyticsMgr::InitCallback() {
  m_isInitializing = false;
  if (IsReady()) {
    CompleteInitialization();
  } else {
    QelLog::LogE(kTag, "The social network service failed to initialize");
  }
}

// Runs again on each resume while the service is ready, so every step here has to bear repetition.
void SocialAnalyticsMgr::CompleteInitialization() {
  Guarded(kTag, "ActivateApp failed: ", [] {
    SocialService& service = SocialService::Current();
    // Automatic logging is switched off before ActivateApp, so that the setting already holds when
    // the application is activated.
    service.SetAutoLogAppEvents(false);
    QelLog::Log(kTag, "Enabling advertiser tracking");
    service.SetAdvertiserTracking(true);
    service.ActivateApp();
  });
  TrackStoredEvent();
  QelMilestoneTracker::FlushPending(MilestoneChannel::SOCIAL);
  RevenueThresholds::Instance().FlushPendingRevenueEvents();
  QelLtvTracker::Instance().FlushPending();
  QelLog::Log(kTag, "The social network service is ready");
}

void SocialAnalyticsMgr::TrackStoredEvent() {
  // The search does the sending: each purchase goes out as it is tested, and the first failure
  // stops it. If the third of five fails, the first two are erased and the other three wait, in
  // order, for the next completion.
  const auto firstFailed = std::ranges::find_if_not(m_storedPurchaseEvents, [](const StoredPurchaseEvent& purchase) {
    return SendPurchase(purchase.amount, purchase.currency, purchase.params);
  });
  m_storedPurchaseEvents.erase(m_storedPurchaseEvents.begin(), firstFailed);
  for (auto* events : {&m_storedEvents, &m_storedComplexEvents}) {
    // The list is emptied before the loop, because TrackEvent puts an event back into the same
    // member if the service is no longer ready. Events without parameters go out before those with
    // some, whatever order they came in.
    for (const NamedEvent& event : std::exchange(*events, {})) TrackEvent(event.name, event.params);
  }
}

bool SocialAnalyticsMgr::LogEvent(const std::string& name, const std::string& param,
                                  const std::optional<EventValue>& value) {
  const auto params = SingleParameter(kTag, "LogEvent", name, param, value);
  return params && TrackEvent(name, *params);
}

bool SocialAnalyticsMgr::TrackEvent(const std::string& name, const EventParams& params) {
  // The two lists fill up separately, so 200 events without parameters leave room for 200 with
  // them.
  if (!IsReady()) return Store(params.empty() ? m_storedEvents : m_storedComplexEvents, {name, params});
  return Guarded(kTag, "LogAppEvent failed: ", [&] { SocialService::Current().LogAppEvent(name, params); });
}

bool SocialAnalyticsMgr::LogPurchase(float amount, const std::string& currency, const EventParams& params) {
  // Checked before storing, so a purchase that could never be sent takes up no place in the list.
  if (!IsConfigured() || Trim(currency).empty()) {
    QelLog::LogE(kTag, "LogPurchase refused: the {} is empty", IsConfigured() ? "currency" : "social app id");
    return false;
  }
  return IsReady() ? SendPurchase(amount, currency, params) : Store(m_storedPurchaseEvents, {amount, currency, params});
}

void SocialAnalyticsMgr::OnPaidEvent(const AdInfo& info) {
  // An advert paid while the service is not ready is not added to the sum either.
  if (!IsReady() || !Impression::WithinRevenueLifetime()) return;
  TrackEvent("AdImpression", Impression::Parameters(info));
  KeyValueStore& store = KeyValueStore::Current();
  float amount = store.GetFloat(kPurchaseAccumulatorKey) + static_cast<float>(info.ReportedRevenue());
  // The whole sum is reported, not just the threshold: in the US, 0.045 saved plus 0.01 gives
  // 0.055, which is sent as one purchase, and the sum returns to 0. If LogPurchase refuses or
  // fails, the sum is kept and tried again with the next paid advert.
  if (PurchaseThreshold(Impression::CountryCode()) <= amount && LogPurchase(amount, Impression::kCurrency)) amount = 0;
  store.SetFloat(kPurchaseAccumulatorKey, amount);
  store.Flush();
}

}  // namespace pebblor
