#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace pebblor {

// The primary analytics platform's remote configuration: texts by key.
class RemoteConfigService {
 public:
  enum class TaskState { Running, Succeeded, Failed, Cancelled };
  // Work in progress: call it to learn how it stands.
  using Task = std::function<TaskState()>;

  static RemoteConfigService& Current();
  virtual ~RemoteConfigService() = default;

  virtual Task Configure(float fetchTimeoutSeconds, std::chrono::hours minimumFetchInterval) = 0;
  virtual Task SetDefaults(std::map<std::string, std::string> defaults) = 0;
  virtual Task Fetch() = 0;
  // Puts what was fetched in force.
  virtual Task Activate() = 0;

  // Empty for a key with neither a value nor a default.
  virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace pebblor
