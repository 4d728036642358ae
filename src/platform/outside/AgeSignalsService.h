#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pebblor {

// The system service that knows whether the user is an adult.
class AgeSignalsService {
 public:
  struct Answer {
    std::optional<int> userStatus;
    std::optional<int> ageLower;
    std::optional<int> ageUpper;
    std::string installId;
    // Unix milliseconds.
    std::optional<std::int64_t> mostRecentApprovalDate;
  };
  struct Failure {
    // Only the service's own kind of failure has one.
    std::optional<int> code;
    std::string message;
  };

  static AgeSignalsService& Current();
  virtual ~AgeSignalsService() = default;

  virtual void Connect() = 0;
  // At most one of the two is called, on any thread.
  virtual void CheckAgeSignals(std::function<void(Answer)> succeeded, std::function<void(Failure)> failed) = 0;
};

}  // namespace pebblor
