#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Routine.h"

namespace pebblor {

// Values of the remote configuration, which is fetched at most once a run, when the first is asked for.
class RemoteConfigProvider {
 public:
  // Nothing when the fetch failed; empty when the key has no value.
  using Callback = std::function<void(const std::optional<std::string>& value)>;

  RemoteConfigProvider() = default;
  RemoteConfigProvider(const RemoteConfigProvider&) = delete;
  ~RemoteConfigProvider() { StopRoutines(); }

  // Always calls back: at once when the fetch is over, otherwise within 45 s.
  void FetchConfig(const std::string& key, Callback callback);

 private:
  enum class GlobalFetchState { NotFetched, Fetching, Fetched, Failed };

  Routine FetchAllConfigs();
  Routine GuardFetch();
  void CompleteFetch(bool fetched);
  void StopRoutines();
  std::optional<std::string> GetConfig(const std::string& key) const;

  GlobalFetchState m_globalFetchState = GlobalFetchState::NotFetched;
  std::vector<std::pair<std::string, Callback>> m_pendingKeyRequests;
  RoutineHandle m_fetch;
  RoutineHandle m_guard;
};

}  // namespace pebblor
