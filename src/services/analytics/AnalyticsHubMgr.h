#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "platform/base/Signal.h"
#include "services/analytics/NamedEvent.h"

namespace pebblor {

// The primary analytics service. Events wait in memory until it has passed its dependency check; whichever way that
// check ends, the build is settled and game analytics is started.
class AnalyticsHubMgr : public Singleton<AnalyticsHubMgr> {
 public:
  void Init();
  bool IsInit() const { return m_dependencyCheckAvailable.value_or(false); }
  // Calls back once, and at once when the result is known.
  void SubscribeToDependencyCheck(std::function<void(bool available)> callback);

  // Each is false for an event that was neither sent nor stored.
  bool Log_Event(const std::string& name, const std::string& param = {}, const std::optional<EventValue>& value = {});
  // One event for each entry, its value as text.
  bool TrackEvent(const std::string& name, const EventParams& entries);
  // One event with all the parameters.
  bool LogParameterEvent(const std::string& name, const EventParams& params);

  // Dropped unless the service is ready. Nothing clears the property.
  void SetUserProperty(const std::string& name, const std::optional<std::string>& value);

 private:
  void OnDependenciesChecked(const std::optional<std::string>& problem);
  void TrackStoredEvent();

  std::optional<bool> m_dependencyCheckAvailable;
  Signal<bool> m_onDependencyCheckCompleted;
  Connection m_paidEvents;
  std::vector<NamedEvent> m_storedEvent;
  std::vector<NamedEvent> m_storedComplexEvent;
  std::vector<NamedEvent> m_storedParameterEvent;
};

}  // namespace pebblor
