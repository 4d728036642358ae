/*
 * Serves configuration values from a JSON file in the steps of a remote service. Fetch reads the
 * file into a waiting set, Activate copies that set over the active one, and GetString sees the
 * active values alone. Fetched values therefore have no effect before Activate.
 */
#include "platform/outside/local/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/content/Resources.h"

namespace pebblor {
namespace {

constexpr std::string_view kFile = "outside/RemoteConfig.json";

// The task is a function that gives the same final state whenever it is asked.
RemoteConfigService::Task Finished(bool succeeded = true) {
  using State = RemoteConfigService::TaskState;
  return [succeeded] { return succeeded ? State::Succeeded : State::Failed; };
}

}  // namespace

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::ReadFile() {
  const auto text = Resources::ReadFile(kFile);
  if (!text) return std::nullopt;
  // With exceptions off, damaged text gives a discarded value. That is no object either, so the
  // next test catches both cases.
  const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    Log::Error("{} is not a JSON object", kFile);
    return std::nullopt;
  }
  Values values;
  for (const auto& [key, value] : json.items()) {
    // A text is taken without its quotes. Other values keep their JSON form, so 5 becomes "5" and
    // true becomes "true".
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

RemoteConfigService::Task LocalRemoteConfig::Configure(float, std::chrono::hours) { return Finished(); }

RemoteConfigService::Task LocalRemoteConfig::SetDefaults(Values defaults) {
  // The merge adds only keys that aren't there yet, so defaults set after Activate don't undo its
  // values.
  m_active.merge(defaults);
  return Finished();
}

RemoteConfigService::Task LocalRemoteConfig::Fetch() {
  const auto values = ReadFile();
  // A failed read leaves the values of the last good fetch waiting.
  if (values) m_fetched = *values;
  return Finished(values.has_value());
}

RemoteConfigService::Task LocalRemoteConfig::Activate() {
  // Overwrites defaults of the same name; active keys that the fetch lacks stay as they are.
  for (const auto& [key, value] : m_fetched) m_active[key] = value;
  return Finished();
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
  const auto found = m_active.find(key);
  return found == m_active.end() ? "" : found->second;
}

}  // namespace pebblor
