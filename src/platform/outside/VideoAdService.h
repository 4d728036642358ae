#pragma once

#include <functional>
#include <string>

#include "platform/base/Signal.h"
#include "platform/outside/EventParams.h"

namespace pebblor {

// An advertising platform that wants to hear of advert revenue. It answers on the main thread.
class VideoAdService {
 public:
  struct Config {
    std::string appSecret;
    std::string appId;
    std::string platformAppId;
    bool debug = false;
    bool autoTrackPurchases = false;
  };
  using FailureCallback = std::function<void(int code, const std::string& message)>;

  static VideoAdService& Current();
  virtual ~VideoAdService() = default;

  virtual void Start(const Config& config, Action started, FailureCallback failed) = 0;
  virtual void TrackAdRevenue(const EventParams& event) = 0;
};

}  // namespace pebblor
