// Which service serves each interface: the one put in the Registry, or else its local stand-in.

#include "platform/core/Registry.h"
#include "platform/outside/local/HouseAds.h"
#include "platform/outside/local/LocalAnalytics.h"
#include "platform/outside/local/LocalConsent.h"
#include "platform/outside/local/LocalRemoteConfig.h"
#include "platform/outside/local/LocalSystem.h"

namespace pebblor {
namespace {

template <class Service, class StandIn>
Service& Serving() {
  Service* given = Registry::Find<Service>();
  return given ? *given : Registry::Put<Service>(std::make_unique<StandIn>());
}

}  // namespace

AdMediation& AdMediation::Current() { return Serving<AdMediation, HouseAds>(); }
AgeSignalsService& AgeSignalsService::Current() { return Serving<AgeSignalsService, LocalAgeSignals>(); }
AttributionService& AttributionService::Current() { return Serving<AttributionService, LocalAttribution>(); }
ConsentService& ConsentService::Current() { return Serving<ConsentService, LocalConsent>(); }
Device& Device::Current() { return Serving<Device, LocalDevice>(); }
GameAnalyticsService& GameAnalyticsService::Current() { return Serving<GameAnalyticsService, LocalGameAnalytics>(); }
NotificationService& NotificationService::Current() { return Serving<NotificationService, LocalNotifications>(); }
RemoteConfigService& RemoteConfigService::Current() { return Serving<RemoteConfigService, LocalRemoteConfig>(); }
SocialService& SocialService::Current() { return Serving<SocialService, LocalSocial>(); }
VideoAdService& VideoAdService::Current() { return Serving<VideoAdService, LocalVideoAds>(); }

PrimaryAnalyticsService& PrimaryAnalyticsService::Current() {
  return Serving<PrimaryAnalyticsService, LocalPrimaryAnalytics>();
}

SecondAttributionService& SecondAttributionService::Current() {
  return Serving<SecondAttributionService, LocalSecondAttribution>();
}

}  // namespace pebblor
