#pragma once

#include <string>
#include <string_view>

#include "framework/Singleton.h"
#include "platform/base/Signal.h"

namespace pebblor {

// The tuning values in force.
struct JsonInfo {
  // The percentage of players who take part in the tests.
  float AB_test_users = 100;
  float unlock_cost_mul = 0.7f;
  float upgrade_cost_mul = 0.7f;
};

// Applies the defaults file, and decides once an installation which of its test groups the player is in.
class JsonMgr : public Singleton<JsonMgr> {
 public:
  // Applies the values saved by the last run. `callback` runs within ReadyJson once the player's group is settled; it
  // does not run for a player outside the tests, nor for a file without tests.
  void Init(Action callback);
  // False, with an error logged and nothing applied, when the text is not a JSON object.
  bool ReadyJson(std::string_view json);

  const JsonInfo& Info() const { return m_jsonInfo; }

 private:
  struct Token;
  class Reader;

  void CoverData(std::string_view name, std::string_view value);
  void ApplyValues(const Token& values);
  bool TakesPartInTests();
  void JoinRemoteGroup(const Token& tests);

  Action m_callback;
  // The group's path in the file; "Null" outside the tests, and empty while undecided.
  std::string m_abtName;
  JsonInfo m_jsonInfo;
};

}  // namespace pebblor
