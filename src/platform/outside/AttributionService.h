#pragma once

#include <chrono>
#include <string>

#include "platform/outside/EventParams.h"

namespace pebblor {

// What one advert impression earned.
struct AdRevenueRecord {
  std::string mediation;
  std::string network;
  std::string currency;
  double revenue = 0;
  EventParams extra;
};

// The service that ties installations and their revenue to the campaigns that brought them.
class AttributionService {
 public:
  struct Config {
    std::string devKey;
    bool debug = false;
    std::chrono::milliseconds deepLinkTimeout{};
  };

  static AttributionService& Current();
  virtual ~AttributionService() = default;

  virtual void Start(const Config& config) = 0;
  virtual void SetUninstallToken(const std::string& token) = 0;

  // Every value is a text.
  virtual void SendEvent(const std::string& name, const EventParams& values) = 0;
  virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};

// A second service of the same kind.
class SecondAttributionService {
 public:
  struct Config {
    std::string apiKey;
    std::string secret;
    std::string socialAppId;
  };

  static SecondAttributionService& Current();
  virtual ~SecondAttributionService() = default;

  virtual void SetGlobalProperty(const std::string& name, const std::string& value) = 0;
  virtual void Initialize(const Config& config) = 0;

  virtual void SendEvent(const std::string& name, const EventParams& values) = 0;
  virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace pebblor
