#pragma once

#include <string>

#include "platform/base/Signal.h"
#include "platform/outside/EventParams.h"

namespace pebblor {

// The social network's app events. It answers on the main thread.
class SocialService {
 public:
  static SocialService& Current();
  virtual ~SocialService() = default;

  // `done` is called whether or not the start succeeded.
  virtual void Initialize(const std::string& appId, Action done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetAutoLogAppEvents(bool enabled) = 0;
  virtual void SetAdvertiserTracking(bool enabled) = 0;
  virtual void ActivateApp() = 0;

  virtual void LogAppEvent(const std::string& name, const EventParams& params) = 0;
  virtual void LogPurchase(float amount, const std::string& currency, const EventParams& params) = 0;

  // False while a screen of the service covers the game, true when the game shows again.
  Signal<bool> gameShown;
};

}  // namespace pebblor
