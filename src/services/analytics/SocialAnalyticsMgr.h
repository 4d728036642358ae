#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "platform/base/Signal.h"
#include "services/analytics/NamedEvent.h"

namespace pebblor {

struct AdInfo;

// The social network's app events. Up to 200 of each kind wait in memory until the service has started.
class SocialAnalyticsMgr : public Singleton<SocialAnalyticsMgr> {
 public:
  static bool IsConfigured();
  static bool IsReady();

  void Init();
  // Tries a failed start again, or activates the application once more.
  void OnApplicationResume();

  // Each is false for an event that was neither sent nor stored.
  bool LogEvent(const std::string& name, const std::string& param = {}, const std::optional<EventValue>& value = {});
  bool TrackEvent(const std::string& name, const EventParams& params);
  bool LogPurchase(float amount, const std::string& currency, const EventParams& params = {});

 private:
  struct StoredPurchaseEvent {
    float amount;
    std::string currency;
    EventParams params;
  };

  void TryInitialize();
  void InitCallback();
  void CompleteInitialization();
  void TrackStoredEvent();
  void OnPaidEvent(const AdInfo& info);

  Connections m_serviceEvents;
  bool m_initializationRequested = false;
  bool m_isInitializing = false;
  std::vector<StoredPurchaseEvent> m_storedPurchaseEvents;
  std::vector<NamedEvent> m_storedEvents;
  std::vector<NamedEvent> m_storedComplexEvents;
};

}  // namespace pebblor
