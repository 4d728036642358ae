#pragma once

#include <array>
#include <optional>

#include "platform/core/Routine.h"
#include "platform/outside/AdMediation.h"

namespace pebblor {

class Node;

// A mediation service whose only network is the game's own cards and banner strip. Loads never fail, one card shows at
// a time, and the revenue is a made-up constant for each format. It journals as "mediation".
class HouseAds : public AdMediation {
 public:
  std::string Name() const override { return "HouseAds"; }
  std::string Identifier() const override { return "house_ads"; }
  std::string CountryCode() const override { return {}; }

  void SetPrivacy(bool hasUserConsent, bool doNotSell) override;
  void Initialize(Action ready) override;
  void StartDebugging() override { TrackEvent("debugging"); }
  void TrackEvent(const std::string& name) override;

  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format) const override { return !m_cardOpen && Loaded(format); }
  void Show(AdFormat format) override;

  void CreateBanner(const std::string& adUnitId) override;
  void SetBannerVisible(bool visible) override;
  void SetBannerBackground(Color color) override;
  float BannerHeight() const override;
  float AdaptiveBannerHeight(float /*width*/) const override { return BannerHeight(); }
  float ScreenDensity() const override;

 private:
  std::optional<AdInfo>& Loaded(AdFormat format) { return m_loaded[static_cast<int>(format)]; }
  const std::optional<AdInfo>& Loaded(AdFormat format) const { return m_loaded[static_cast<int>(format)]; }
  void OnCardClosed(const AdInfo& info, bool finished);
  void RefreshBanner();
  Routine EarnFromBanner();

  std::array<std::optional<AdInfo>, 3> m_loaded;
  bool m_initialized = false;
  bool m_cardOpen = false;

  std::optional<std::string> m_bannerUnitId;
  bool m_bannerWanted = false;
  Color m_bannerBackground;
  // Only while it is on screen.
  Node* m_banner = nullptr;
  RoutineHandle m_bannerImpressions;
};

}  // namespace pebblor
