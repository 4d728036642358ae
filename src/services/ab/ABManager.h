#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Singleton.h"
#include "services/ab/ABConfig.h"
#include "services/ab/RemoteConfigProvider.h"

namespace pebblor {

// Puts the installation in an A/B group by the remote configuration, and keeps it there while the group exists. The
// group shows in the reported build, one event and one user property.
class ABManager : public Singleton<ABManager> {
 public:
  static constexpr const char* kConfigKey = "ab_config_android_v2";

  // `onComplete` is always called, within 45 s: with false when there was neither a configuration nor a saved group.
  void Initialize(const std::string& configKey, std::function<void(bool success)> onComplete);
  const std::string& CurrentGroup() const { return m_current.name; }
  // A JSON object.
  const std::string& CurrentParams() const { return m_current.params; }

 private:
  void OnConfigFetched(const std::optional<std::string>& text);
  void SaveAndFinish(const ABGroup& group);
  void FallBack(std::string_view reason);
  void CompleteInitialization(const ABGroup& group, bool success);

  RemoteConfigProvider m_configProvider;
  std::function<void(bool)> m_onInitCompleteCallback;
  ABGroup m_current{ABConfig::kDefaultGroup};
};

}  // namespace pebblor
