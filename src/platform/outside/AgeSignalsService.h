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
  // Reads what the system handed over. It is called on the main thread, and throws when that cannot be read.
  template <class T>
  using Reader = std::function<T()>;
  template <class T>
  using Listener = std::function<void(Reader<T>)>;

  static AgeSignalsService& Current();
  virtual ~AgeSignalsService() = default;

  virtual void Connect() = 0;
  // At most one of the two is called, on any thread.
  virtual void CheckAgeSignals(Listener<Answer> succeeded, Listener<Failure> failed) = 0;
};

}  // namespace pebblor
