/*
 * Turns the advert behavior profile into JSON text and back. The describe macros list the members
 * of each struct, and two templates walk those lists, so reading and writing cannot drift apart.
 * The pending click is optional and is therefore handled by hand in FromJson and ToJson.
 */
#include "services/behavior/AdBehaviorProfile.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "services/common/SavedJson.h"

namespace pebblor {

// Only members listed here are saved, so a new field has to be added to its list too. The member
// names are the JSON keys: after a rename, the value saved under the old name is no longer read.
BOOST_DESCRIBE_STRUCT(AdBehaviorActionRecord, (), (timestampUtcTicks, livingDays, actionType))
BOOST_DESCRIBE_STRUCT(AdCompletedSample, (), (timestampUtcTicks, completed, lockedIncomplete))
BOOST_DESCRIBE_STRUCT(AdClickJumpCandidate, (),
                      (clickUtcTicks, backgroundUtcTicks, foregroundUtcTicks, sessionId, adFormat, adUnitId,
                       networkName, placement, creativeId, sawAppPauseAfterClick, sawNativeBackgroundAfterClick,
                       sawForegroundReturn, confidence))
// The pending click is saved apart, as null when there is none.
BOOST_DESCRIBE_STRUCT(AdBehaviorProfileData, (),
                      (livingDaysAdRecords, adCompletedSamples, livingDaysAdActionScore, adCompletedRate))

namespace {

constexpr const char* kPendingJump = "pendingAdClickJump";

// Assigning a vector of records to a JSON value calls the to_json overload of the record for each
// element.
template <class T>
void WriteMembers(nlohmann::json& json, const T& record) {
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
      [&](auto member) { json[member.name] = record.*member.pointer; });
}

// A member that is missing keeps its default.
template <class T>
void ReadMembers(const nlohmann::json& json, T& record) {
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
      [&](auto member) { SavedJson::ReadMember(json, member.name, record.*member.pointer); });
}

}  // namespace

// These overloads stand outside the unnamed namespace, in the namespace of the records, where the
// JSON library finds them by argument-dependent lookup.
void to_json(nlohmann::json& json, const AdBehaviorActionRecord& record) { WriteMembers(json, record); }
void to_json(nlohmann::json& json, const AdCompletedSample& sample) { WriteMembers(json, sample); }
void to_json(nlohmann::json& json, const AdClickJumpCandidate& click) { WriteMembers(json, click); }
void from_json(const nlohmann::json& json, AdBehaviorActionRecord& record) { ReadMembers(json, record); }
void from_json(const nlohmann::json& json, AdCompletedSample& sample) { ReadMembers(json, sample); }
void from_json(const nlohmann::json& json, AdClickJumpCandidate& click) { ReadMembers(json, click); }

AdBehaviorProfileData AdBehaviorProfileData::FromJson(const std::string& text) {
  // Throws for malformed text, an empty one included. The caller's profile is untouched then,
  // because the result is built in a local object.
  const auto json = nlohmann::json::parse(text);
  AdBehaviorProfileData profile;
  ReadMembers(json, profile);
  // A missing key and a null both mean that no click is pending.
  if (const auto jump = json.find(kPendingJump); jump != json.end() && !jump->is_null()) {
    profile.pendingAdClickJump = jump->get<AdClickJumpCandidate>();
  }
  return profile;
}

std::string AdBehaviorProfileData::ToJson() const {
  nlohmann::json json;
  WriteMembers(json, *this);
  json[kPendingJump] = pendingAdClickJump ? nlohmann::json(*pendingAdClickJump) : nlohmann::json();
  // Compact output. Bytes that are not valid UTF-8, for instance in a network or placement name,
  // are replaced; the default handler would throw and the whole profile would go unsaved.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pebblor
