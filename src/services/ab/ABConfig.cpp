/*
 * Turns the configuration's JSON text into groups whose parameters are ready to use. FromJson
 * reads the control group first, because each test group's parameters are laid over the control's
 * before they are stored.
 */
#include "services/ab/ABConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace pebblor {
namespace {

using Json = nlohmann::ordered_json;

// A member that is missing or null is an empty T.
template <class T>
T Member(const Json& object, const char* name) {
  const Json value = object.value(name, Json());
  return value.is_null() ? T() : value.get<T>();
}

Json ObjectMember(const Json& object, const char* name) {
  // A missing object reads as an empty one, but a member of another type, such as a string, makes
  // get_ref throw.
  const Json value = Member<Json>(object, name);
  return value.is_null() ? Json::object_t() : value.get_ref<const Json::object_t&>();
}

ABCondition ConditionOf(const Json& group) {
  const Json condition = ObjectMember(group, "condition");
  const Json versions = ObjectMember(condition, "first_app_version");
  return {Member<std::string>(versions, "min"), Member<std::string>(versions, "max"),
          !Member<Json>(condition, "country").empty() || !Member<Json>(condition, "media_source").empty()};
}

Json ParamsOf(Json group) {
  // With "params" present, its siblings are ignored. Otherwise the group itself holds the
  // parameters: {"ab_weight": 50, "speed": 2} gives {"speed": 2}.
  if (group.contains("params")) return ObjectMember(group, "params");
  for (const char* reserved : {"ab_version", "ab_user_ratio", "ab_weight", "reassign_on_upgrade", "condition"}) {
    group.erase(reserved);
  }
  return group;
}

}  // namespace

ABConfig ABConfig::FromJson(const std::string& text) {
  const Json root = Json::parse(text);
  const Json control = ObjectMember(root, "default_config");
  ABConfig config;
  config.userRatio = Member<int>(control, "ab_user_ratio");
  config.control = {kDefaultGroup, 0, ConditionOf(control), ParamsOf(control).dump()};
  const Json groups = ObjectMember(root, "ab_groups");
  for (const auto& [name, group] : groups.items()) {
    const std::string params = Overlay(config.control.params, ParamsOf(group).dump());
    // A negative weight becomes 0, as the weighted draw needs weights that never lower its total.
    config.groups.push_back({name, std::max(0, Member<int>(group, "ab_weight")), ConditionOf(group), params});
  }
  return config;
}

std::string ABConfig::Overlay(const std::string& params, const std::string& over) {
  Json merged = Json::parse(params);
  // Only top-level members merge: {"b": {"y": 2}} over {"a": 1, "b": {"x": 1}} gives {"a": 1, "b":
  // {"y": 2}}.
  merged.update(Json::parse(over));
  return merged.dump();
}

const ABGroup* ABConfig::FindGroup(std::string_view name) const {
  // The pointer leads into `groups`, so it holds only while this config lives unchanged.
  const auto found = std::ranges::find(groups, name, &ABGroup::name);
  return found == groups.end() ? nullptr : &*found;
}

}  // namespace pebblor
