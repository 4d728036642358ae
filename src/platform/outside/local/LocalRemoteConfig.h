#pragma once

#include <optional>

#include "platform/outside/RemoteConfigService.h"

namespace pebblor {

// A remote configuration that comes from data/outside/RemoteConfig.json. Every task is over at once.
class LocalRemoteConfig : public RemoteConfigService {
 public:
  using Values = std::map<std::string, std::string>;

  // The file's members, those that are not texts as JSON. Nothing when it is missing or damaged; damage is logged.
  static std::optional<Values> ReadFile();

  Task Configure(float fetchTimeoutSeconds, std::chrono::hours minimumFetchInterval) override;
  Task SetDefaults(Values defaults) override;
  Task Fetch() override;
  Task Activate() override;
  std::string GetString(const std::string& key) const override;

 private:
  Values m_fetched;
  Values m_active;
};

}  // namespace pebblor
