/*
 * Turns the text of the defaults file into the tuning values in force and settles the player's
 * test group. The text is parsed in full into a tree of tokens before any value is touched; then
 * the general defaults are applied, and the values of the player's group over them. Accepted
 * values go to LocalSave, from which Init restores them on the next run. Init has to come before
 * ReadyJson, which relies on the group name and the callback that it sets.
 */
#include "app/JsonMgr.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/LocalSave.h"
#include "model/ads/QelAdMgr.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Version.h"
#include "platform/core/Random.h"
#include "platform/outside/GameAnalyticsService.h"

namespace pebblor {
namespace {

constexpr const char* JOIN_ABT_NAME_KEY = "JoinABTName";
constexpr const char* kOutsideTests = "Null";
constexpr int kPercent = 100;

// Ties a key of the file to the JsonInfo number it sets. The built-in value is text because Init
// sends it through the same parsing as a saved one.
struct Field {
  std::string_view name;
  float JsonInfo::*member;
  const char* builtIn;
};

constexpr std::array<Field, 3> kFields{{
    {"AB_test_users", &JsonInfo::AB_test_users, "100"},
    {"unlock_cost_mul", &JsonInfo::unlock_cost_mul, "0.7"},
    {"upgrade_cost_mul", &JsonInfo::upgrade_cost_mul, "0.7"},
}};

// For unlock_cost_mul this gives "DefaultValues.unlock_cost_mul_CurKey". With another format,
// values already saved would no longer be found.
std::string GetSaveKey(std::string_view name) { return Format("DefaultValues.{0}_CurKey", name); }

}  // namespace

// A member of the file: a value with its text as the file has it, or an object with its members in order.
struct JsonMgr::Token {
  // The result points into `members`, so it is good only while this token lives and its members
  // stay unchanged.
  const Token* Find(std::string_view member) const {
    const auto found = std::ranges::find(members, member, &Token::name);
    return found == members.end() ? nullptr : &*found;
  }
  std::string PathOf(const Token& member) const { return name + "." + member.name; }

  std::string name;
  std::string text;
  std::vector<Token> members;
};

// Builds tokens from the parser's events, because a parsed document forgets how its numbers were written.
class JsonMgr::Reader final : public nlohmann::json::json_sax_t {
 public:
  // Call it only after a successful parse: the bottom token is a mere holder, and the root object
  // is its one member.
  const Token& Root() const { return m_open.front().members.front(); }
  const std::string& Problem() const { return m_problem; }

  bool null() override { return Value(""); }
  bool boolean(bool value) override { return Value(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return Value(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Value(std::to_string(value)); }
  bool number_float(number_float_t, const string_t& text) override { return Value(text); }
  bool string(string_t& text) override { return Value(text); }
  bool binary(binary_t&) override { return false; }

  bool key(string_t& name) override {
    m_name = name;
    return true;
  }
  bool start_object(std::size_t) override {
    // Taking the name leaves m_name empty, so the elements of an array get no name.
    m_open.push_back({std::exchange(m_name, {})});
    return true;
  }
  bool end_object() override {
    Token object = std::move(m_open.back());
    m_open.pop_back();
    m_open.back().members.push_back(std::move(object));
    return true;
  }
  // An array is kept like an object with nameless members. As the root it is refused, which stops
  // the parse.
  bool start_array(std::size_t size) override { return InsideRoot() && start_object(size); }
  bool end_array() override { return end_object(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    m_problem = error.what();
    return false;
  }

 private:
  bool InsideRoot() const { return m_open.size() > 1; }
  bool Value(std::string text) {
    m_open.back().members.push_back({std::exchange(m_name, {}), std::move(text)});
    // False for a bare value at the root, which stops the parse with m_problem still at its
    // initial text.
    return InsideRoot();
  }

  // Starts with one holder token, so that end_object has a parent to move the root object into.
  std::vector<Token> m_open{1};
  std::string m_name;
  std::string m_problem = "it is not an object";
};

void JsonMgr::Init(Action callback) {
  m_callback = std::move(callback);
  m_abtName = LocalSave::GetString(JOIN_ABT_NAME_KEY, "");
  for (const Field& field : kFields) CoverData(field.name, LocalSave::GetString(GetSaveKey(field.name), field.builtIn));
}

bool JsonMgr::ReadyJson(std::string_view json) {
  Log::Info("【JsonMgr】Read");
  Reader reader;
  if (!nlohmann::json::sax_parse(json, &reader)) {
    Log::Error("The defaults file is damaged: {}", reader.Problem());
    return false;
  }
  const Token& root = reader.Root();
  // This comes before the draw in TakesPartInTests, because the file may change AB_test_users.
  if (const Token* defaults = root.Find("DefaultValues")) ApplyValues(*defaults);
  if (!TakesPartInTests()) return true;

  const Token* tests = root.Find("ABtests") ? root.Find("ABtests") : root.Find("ABTests");
  if (!tests) {
    Log::Warning("JSON:Not Found---ABtests");
    return true;
  }
  if (m_abtName.empty()) JoinRemoteGroup(*tests);
  for (const Token& group : tests->members) {
    // The whole path is compared, as in "ABtests.A", so renaming a group or its parent key in the
    // file leaves players saved under the old path without group values.
    if (tests->PathOf(group) == m_abtName) ApplyValues(group);
  }
  if (m_callback) m_callback();
  return true;
}

void JsonMgr::ApplyValues(const Token& values) {
  for (const Token& value : values.members) CoverData(value.name, value.text);
}

// Text that is not a number leaves both the value in force and the saved one as they were. What is
// saved is the text itself, so the next run parses the same characters.
void JsonMgr::CoverData(std::string_view name, std::string_view value) {
  if (name == "panel_size") return;
  const auto field = std::ranges::find(kFields, name, &Field::name);
  if (field == kFields.end()) {
    Log::Error("Can't find key: {}", name);
  } else if (const auto number = ParseFloat(value)) {
    m_jsonInfo.*field->member = *number;
    LocalSave::SetString(GetSaveKey(name), value);
  }
}

// Draws only while the group is undecided. With AB_test_users at 30, a draw of 30 stays in and 31
// is out; being out is saved, so later runs do not draw again.
bool JsonMgr::TakesPartInTests() {
  if (m_abtName.empty() && static_cast<float>(Random::Range(1, kPercent + 1)) > m_jsonInfo.AB_test_users) {
    m_abtName = kOutsideTests;
    LocalSave::SetString(JOIN_ABT_NAME_KEY, m_abtName);
    Log::Info("can't Join");
  }
  return m_abtName != kOutsideTests;
}

void JsonMgr::JoinRemoteGroup(const Token& tests) {
  const Token* group = tests.Find(GameAnalyticsService::Current().RemoteConfigValue("JoinPanel"));
  // Without a matching group nothing is saved: the player stays undecided, and the next ReadyJson
  // draws again.
  if (!group) return;
  m_abtName = tests.PathOf(*group);
  LocalSave::SetString(JOIN_ABT_NAME_KEY, m_abtName);
  QelAdMgr::Instance().TrackEvent(Format("JoinPanel:{0}:{1}", AppVersion(), group->name));
  Log::Info("【JoinPanel_{0}_Panel】", m_abtName);
}

}  // namespace pebblor
