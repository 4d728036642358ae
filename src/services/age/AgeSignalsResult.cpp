/*
 * Reads meaning into a raw status number and optional age bounds. The text and the restriction
 * both start from GetVerificationStatus, so an absent number and an unknown one are treated alike.
 */
#include "services/age/AgeSignalsResult.h"

#include "platform/base/Format.h"
#include "platform/base/Names.h"

namespace pebblor {
namespace {

constexpr int kUnrestrictedAge = 13;

}  // namespace

std::optional<VerificationStatus> AgeSignalsResult::GetVerificationStatus() const {
  if (!userStatus) return std::nullopt;
  const auto status = static_cast<VerificationStatus>(*userStatus);
  // The cast accepts any number; an empty name shows that no enumerator has that value.
  return EnumName(status).empty() ? std::nullopt : std::optional(status);
}

std::string_view AgeSignalsResult::StatusName() const {
  const auto status = GetVerificationStatus();
  return status ? EnumName(*status) : "null";
}

std::string AgeSignalsResult::GetAgeRangeDescription() const {
  const auto status = GetVerificationStatus();
  // Verified takes precedence over the bounds. For another status, bounds of 13 and 15 give
  // "13-15", and 13 alone gives "13+".
  if (status == VerificationStatus::Verified) return "18+ (Verified)";
  if (ageLower && ageUpper) return Format("{0}-{1}", *ageLower, *ageUpper);
  if (ageLower) return Format("{0}+", *ageLower);
  if (ageUpper) return Format("0-{0}", *ageUpper);
  return std::string(status ? EnumName(*status) : "N/A");
}

bool AgeSignalsResult::IsRestricted() const {
  switch (GetVerificationStatus().value_or(VerificationStatus::Unknown)) {
    case VerificationStatus::Supervised:
    case VerificationStatus::SupervisedApprovalPending:
    case VerificationStatus::SupervisedApprovalDenied:
      return true;
    case VerificationStatus::Declared:
      // The lower bound decides: a declared 10-15 is restricted, 13-15 is not.
      return ageLower && *ageLower < kUnrestrictedAge;
    default:
      return false;
  }
}

}  // namespace pebblor
