#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Signal.h"
#include "platform/outside/EventParams.h"

namespace pebblor {

// The service for named events and user properties, with its messaging side. It answers on the main thread.
class PrimaryAnalyticsService {
 public:
  // `problem` is the status of the dependencies when they are not available.
  using DependencyCallback = std::function<void(std::optional<std::string> problem)>;

  static PrimaryAnalyticsService& Current();
  virtual ~PrimaryAnalyticsService() = default;

  virtual void CheckAndFixDependencies(DependencyCallback done) = 0;

  virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
  // Nothing clears the property.
  virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;

  // Asks for the current token. It and every later one arrive through the event.
  virtual void RequestMessagingToken() = 0;
  Signal<const std::string&> messagingTokenReceived;
};

}  // namespace pebblor
