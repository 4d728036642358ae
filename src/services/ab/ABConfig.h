#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pebblor {

// Who may enter a group.
struct ABCondition {
  // Bounds of the first version ever run, inclusive; empty for none.
  std::string minVersion;
  std::string maxVersion;
  bool namesCountryOrMediaSource = false;
};

struct ABGroup {
  std::string name;
  int weight = 0;
  ABCondition condition;
  // A JSON object. A test group's are laid over the control group's.
  std::string params = "{}";
};

// The A/B tests as the remote configuration describes them.
struct ABConfig {
  static constexpr const char* kDefaultGroup = "default";

  // Throws for a text that is not such a configuration.
  static ABConfig FromJson(const std::string& text);
  // The members of the JSON object `over` laid over those of `params`. Throws when either is not an object.
  static std::string Overlay(const std::string& params, const std::string& over);

  const ABGroup* FindGroup(std::string_view name) const;

  // The percentage of new installations that enter a test.
  int userRatio = 0;
  ABGroup control;
  // In the order of the text.
  std::vector<ABGroup> groups;
};

}  // namespace pebblor
