#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

namespace pebblor {

BOOST_DEFINE_ENUM_CLASS(VerificationStatus, Verified, Supervised, SupervisedApprovalPending, SupervisedApprovalDenied,
                        Unknown, Declared)

// What the system knows of the user's age.
struct AgeSignalsResult {
  // Nothing for a status that is absent or not one of ours.
  std::optional<VerificationStatus> GetVerificationStatus() const;
  // "null" without a status.
  std::string_view StatusName() const;
  std::string GetAgeRangeDescription() const;
  // Whether the user is supervised, or has declared an age that may be below 13.
  bool IsRestricted() const;

  std::optional<int> userStatus;
  std::optional<int> ageLower;
  std::optional<int> ageUpper;
};

}  // namespace pebblor
