#pragma once

#include <map>

#include "platform/outside/AttributionService.h"
#include "platform/outside/GameAnalyticsService.h"
#include "platform/outside/PrimaryAnalyticsService.h"
#include "platform/outside/SocialService.h"
#include "platform/outside/VideoAdService.h"

// Stand-ins that write what they are told to the journal, each under the service name in its comment. They drop the
// keys and tokens that they are given.
namespace pebblor {

// "game". Its remote configuration is that of LocalRemoteConfig, and arrives a moment after the start.
class LocalGameAnalytics : public GameAnalyticsService {
 public:
  void SetBuild(const std::string& build) override { m_build = build; }
  void Initialize() override;
  void DesignEvent(const std::string& name) override;
  void AdShownEvent(AdFormat format, const std::string& network, const std::string& placement) override;
  std::string RemoteConfigValue(const std::string& key) const override;

 private:
  std::string m_build;
  std::map<std::string, std::string> m_remoteConfig;
};

// "primary".
class LocalPrimaryAnalytics : public PrimaryAnalyticsService {
 public:
  void CheckAndFixDependencies(DependencyCallback done) override;
  void LogEvent(const std::string& name, const EventParams& params) override;
  void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override;
  void RequestMessagingToken() override { messagingTokenReceived("local-messaging-token"); }
};

// "social".
class LocalSocial : public SocialService {
 public:
  void Initialize(const std::string& appId, Action done) override;
  bool IsInitialized() const override { return m_initialized; }
  void SetAutoLogAppEvents(bool enabled) override { m_autoLog = enabled; }
  void SetAdvertiserTracking(bool enabled) override { m_advertiserTracking = enabled; }
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, const EventParams& params) override;
  void LogPurchase(float amount, const std::string& currency, const EventParams& params) override;

 private:
  bool m_initialized = false;
  bool m_autoLog = true;
  bool m_advertiserTracking = false;
};

// "attribution".
class LocalAttribution : public AttributionService {
 public:
  void Start(const Config& config) override;
  void SetUninstallToken(const std::string& token) override;
  void SendEvent(const std::string& name, const EventParams& values) override;
  void LogAdRevenue(const AdRevenueRecord& record) override;
};

// "second_attribution". It takes no events before it is initialised.
class LocalSecondAttribution : public SecondAttributionService {
 public:
  void SetGlobalProperty(const std::string& name, const std::string& value) override;
  void Initialize(const Config& config) override;
  void SendEvent(const std::string& name, const EventParams& values) override;
  void LogAdRevenue(const AdRevenueRecord& record) override;

 private:
  EventParams m_globalProperties;
  bool m_initialized = false;
};

// "video".
class LocalVideoAds : public VideoAdService {
 public:
  void Start(const Config& config, Action started, FailureCallback failed) override;
  void TrackAdRevenue(const EventParams& event) override;
};

}  // namespace pebblor
