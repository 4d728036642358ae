/*
 * Plays the part of an advert network with the game's own cards and strip, and raises the signals
 * that a real mediation service would. Load fills one slot for each format after a short delay,
 * Show empties the slot into a card, and the card's signals lead to the reward and the hidden
 * event. The banner takes another path: its slot stays filled, and RefreshBanner opens or removes
 * the strip whenever a load or the wanted visibility changes.
 */
#include "platform/outside/local/HouseAds.h"

#include <utility>

#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/outside/local/HouseAdCard.h"
#include "platform/outside/local/Journal.h"
#include "platform/outside/local/StandInHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pebblor {
namespace {

constexpr std::string_view kService = "mediation";
constexpr float kLoadSeconds = 0.05f;
constexpr float kBannerRefreshSeconds = 60;
constexpr int kNotReadyError = 1;

// The screen is as wide as a common phone's, which makes the strip 100 canvas units high.
constexpr float kScreenPoints = 375;
constexpr float kBannerPoints = 50;

struct Creative {
  const char* formatName;
  const char* id;
  double revenue;
};

// By format.
constexpr std::array<Creative, 3> kCreatives{
    {{"REWARDED", "house-card", 0.012}, {"INTERSTITIAL", "house-card", 0.006}, {"BANNER", "house-strip", 0.0002}}};

AdInfo HouseAd(AdFormat format, const std::string& adUnitId) {
  // The format's number is the index, so the table's rows must keep the order of the enum.
  // Otherwise an advert would carry another format's name and revenue.
  const Creative& creative = kCreatives[static_cast<int>(format)];
  return {.format = format,
          .formatName = creative.formatName,
          .adUnitId = adUnitId,
          .networkName = "House",
          .networkPlacement = creative.id,
          .creativeId = creative.id,
          .revenue = creative.revenue,
          .revenuePrecision = "estimated"};
}

}  // namespace

void HouseAds::SetPrivacy(bool hasUserConsent, bool doNotSell) {
  Journal::Write(kService, "privacy", {{"user_consent", hasUserConsent}, {"do_not_sell", doNotSell}});
}

void HouseAds::Initialize(Action ready) {
  StandInHost::After(0, [this, ready = std::move(ready)] {
    m_initialized = true;
    TrackEvent("start");
    // A banner unit that was created before the start could not load then, so it is loaded now.
    if (m_bannerUnitId) Load(AdFormat::Banner, *m_bannerUnitId);
    ready();
  });
}

void HouseAds::TrackEvent(const std::string& name) { Journal::Write(kService, name); }

void HouseAds::Load(AdFormat format, const std::string& adUnitId) {
  StandInHost::After(kLoadSeconds, [this, info = HouseAd(format, adUnitId)] {
    // The slot is filled before the signal, so a listener may call Show at once. A second load of
    // the same format replaces the first.
    Loaded(info.format) = info;
    loaded(info);
    RefreshBanner();
  });
}

void HouseAds::Show(AdFormat format) {
  // Readiness must be tested before the next line empties the slot, because IsReady reads that
  // slot. A loaded card advert is good for one showing.
  HouseAdCard* card = IsReady(format) ? &HouseAdCard::Open(format == AdFormat::Rewarded) : nullptr;
  const auto ad = std::exchange(Loaded(format), std::nullopt);
  if (!card || !ad) {
    displayFailed({format, ad ? ad->adUnitId : "", kNotReadyError});
    return;
  }
  const AdInfo& info = *ad;
  // From here until OnCardClosed, IsReady is false for every format, which keeps a second card
  // from opening over this one.
  m_cardOpen = true;
  // The listeners hold their own copy of the info, since the local one is gone when the player
  // presses or closes the card.
  card->clicked.AddListener([this, info] { clicked(info); });
  card->closed.AddListener([this, info](bool finished) { OnCardClosed(info, finished); });
  displayed(info);
  revenuePaid(info);
}

void HouseAds::OnCardClosed(const AdInfo& info, bool finished) {
  // Cleared before the signals, so a listener that shows the next advert from them isn't turned
  // away. The reward comes before the hidden event, and only for a rewarded card that ran to its
  // end.
  m_cardOpen = false;
  if (finished && info.format == AdFormat::Rewarded) rewarded(info);
  hidden(info);
}

void HouseAds::CreateBanner(const std::string& adUnitId) {
  // The first unit stays; later calls change nothing.
  if (m_bannerUnitId) return;
  m_bannerUnitId = adUnitId;
  // Before the start the id is only kept, and Initialize loads it.
  if (m_initialized) Load(AdFormat::Banner, adUnitId);
}

void HouseAds::SetBannerVisible(bool visible) {
  m_bannerWanted = visible;
  RefreshBanner();
}

void HouseAds::SetBannerBackground(Color color) {
  m_bannerBackground = color;
  if (m_banner) m_banner->Get<Image>("Strip").SetColor(color);
}

void HouseAds::RefreshBanner() {
  if (m_banner && !m_bannerWanted) {
    // The earning routine stops with the strip, so a hidden banner brings no revenue.
    m_bannerImpressions.Stop();
    std::exchange(m_banner, nullptr)->Destroy();
  }
  // The strip needs a wish to see it and a loaded advert, in either order. Whichever comes last
  // opens it, and an open strip is left alone.
  if (m_banner || !m_bannerWanted || !Loaded(AdFormat::Banner)) return;
  m_banner = &StandInHost::Open("HouseBanner");
  // The colour may have been set while there was no strip to paint.
  SetBannerBackground(m_bannerBackground);
  m_banner->Get<Button>("Strip").onClick.AddListener([this] {
    if (const auto& info = Loaded(AdFormat::Banner)) clicked(*info);
  });
  m_bannerImpressions = StandInHost::Current().StartRoutine(EarnFromBanner());
}

// Pays at its first step and then every 60 seconds. A strip on screen for 130 seconds pays at 0,
// 60 and 120, which makes 0.0006. Showing it again starts the count afresh.
Routine HouseAds::EarnFromBanner() {
  for (;;) {
    if (const auto& info = Loaded(AdFormat::Banner)) revenuePaid(*info);
    co_await UnscaledSeconds{kBannerRefreshSeconds};
  }
}

float HouseAds::BannerHeight() const { return kBannerPoints; }

// Pixels for each point: a screen 1080 pixels wide gives 1080 / 375 = 2.88.
float HouseAds::ScreenDensity() const { return Screen::Size().x / kScreenPoints; }

}  // namespace pebblor
