#pragma once

#include <string>

#include "platform/base/Signal.h"
#include "platform/outside/AdMediation.h"

namespace pebblor {

// The service that takes the game's design events, and has a remote configuration of its own.
class GameAnalyticsService {
 public:
  static GameAnalyticsService& Current();
  virtual ~GameAnalyticsService() = default;

  virtual void SetBuild(const std::string& build) = 0;
  virtual void Initialize() = 0;

  // `name` is a path of parts joined by colons.
  virtual void DesignEvent(const std::string& name) = 0;
  virtual void AdShownEvent(AdFormat format, const std::string& network, const std::string& placement) = 0;

  // Empty for an unknown key, and until the configuration has arrived.
  virtual std::string RemoteConfigValue(const std::string& key) const = 0;
  // Raised at most once, on the main thread, some time after Initialize.
  Signal<> remoteConfigUpdated;
};

}  // namespace pebblor
