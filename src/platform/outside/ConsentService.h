#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

namespace pebblor {

BOOST_DEFINE_ENUM_CLASS(ConsentStatus, Unknown, NotRequired, Required, Obtained)

// The service that asks for and keeps the player's privacy consent. It answers on the main thread.
class ConsentService {
 public:
  struct Request {
    bool underAgeOfConsent = false;
    // For a service that cannot tell where the player is.
    bool consentRequired = false;
    // Treats the listed devices as if they were in the EEA.
    bool debugGeographyEea = false;
    std::vector<std::string> testDeviceIds;
  };
  using Callback = std::function<void(std::optional<std::string> error)>;

  static ConsentService& Current();
  virtual ~ConsentService() = default;

  virtual void StartAdvertisingLibrary() = 0;
  // Lasts from one launch to the next, until Reset.
  virtual ConsentStatus Status() const = 0;
  virtual void Reset() = 0;

  virtual void UpdateInformation(const Request& request, Callback done) = 0;
  virtual void ShowFormIfRequired(Callback dismissed) = 0;
};

}  // namespace pebblor
