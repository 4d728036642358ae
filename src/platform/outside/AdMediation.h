#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/base/Signal.h"

namespace pebblor {

enum class AdFormat { Rewarded, Interstitial, Banner };

// What the mediation service knows about one advert.
struct AdInfo {
  // In US dollars; nothing where the network reported none.
  double ReportedRevenue() const { return HasRevenue() ? revenue : 0; }
  bool HasRevenue() const { return revenue >= 0; }

  AdFormat format = AdFormat::Rewarded;
  std::string formatName;
  std::string adUnitId;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeId;
  // Negative when not reported.
  double revenue = -1;
  std::string revenuePrecision;
};

struct AdError {
  AdFormat format = AdFormat::Rewarded;
  std::string adUnitId;
  int code = 0;
};

// The service that loads and shows adverts. It raises its events on the main thread.
class AdMediation {
 public:
  static AdMediation& Current();
  virtual ~AdMediation() = default;

  // How the service is named in reports, and the identifier by which other services know it.
  virtual std::string Name() const = 0;
  virtual std::string Identifier() const = 0;
  // Empty when unknown.
  virtual std::string CountryCode() const = 0;

  virtual void SetPrivacy(bool hasUserConsent, bool doNotSell) = 0;
  virtual void Initialize(Action ready) = 0;
  // Opens the debugging screen and turns on verbose logging.
  virtual void StartDebugging() = 0;
  virtual void TrackEvent(const std::string& name) = 0;

  // Full-screen adverts. A load serves one show.
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;

  // The banner, at the bottom centre. It starts hidden, and may be created before the service is ready.
  virtual void CreateBanner(const std::string& adUnitId) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  virtual void SetBannerBackground(Color color) = 0;
  // Lengths are in points, each of which is ScreenDensity pixels.
  virtual float BannerHeight() const = 0;
  virtual float AdaptiveBannerHeight(float width) const = 0;
  virtual float ScreenDensity() const = 0;

  Signal<const AdInfo&> loaded;
  Signal<const AdError&> loadFailed;
  Signal<const AdInfo&> displayed;
  Signal<const AdError&> displayFailed;
  Signal<const AdInfo&> revenuePaid;
  Signal<const AdInfo&> clicked;
  Signal<const AdInfo&> rewarded;
  Signal<const AdInfo&> hidden;
};

}  // namespace pebblor
