/*
 * Fetches the remote configuration and answers requests for its keys. The first FetchConfig with a
 * key starts two routines: one runs the steps of kSteps in order and polls each, the other gives
 * up after 45 s. Either one ends in CompleteFetch, which answers the requests that have gathered
 * in m_pendingKeyRequests. From then on m_globalFetchState stays Fetched or Failed, and
 * FetchConfig calls back before it returns.
 */
#include "services/ab/RemoteConfigProvider.h"

#include <array>

#include "platform/outside/RemoteConfigService.h"
#include "services/common/QelCoDelegator.h"
#include "services/common/QelLog.h"

namespace pebblor {
namespace {

using Service = RemoteConfigService;
using TaskState = Service::TaskState;

constexpr std::string_view kTag = "[QelRC]";
constexpr float DEFAULT_FETCH_TIMEOUT = 40;
constexpr std::chrono::hours DEFAULT_CACHE_EXPIRATION_HOURS{12};
constexpr float SETTINGS_DEFAULTS_WAIT_TIME = 10;
constexpr float TIMEOUT_BUFFER = 5;
constexpr float POLL_INTERVAL = 0.1f;
constexpr const char* kNoTests = R"({"default_config":{"ab_user_ratio":0}})";

struct FetchStep {
  std::string_view name;
  Service::Task (*start)(Service&);
  float timeLimit;
  // Only a step that the fetch can do without has one.
  std::string_view timeoutNote;
};

// The limits add up to 10 + 10 + 40 + 10 = 70 s, so a run of slow steps is cut short by the guard
// at 45 s. The fetch goes on when Configure or SetDefaults fails or is late, but Fetch and
// Activate must succeed.
constexpr std::array<FetchStep, 4> kSteps{{
    {"Configure", [](Service& s) { return s.Configure(DEFAULT_FETCH_TIMEOUT, DEFAULT_CACHE_EXPIRATION_HOURS); },
     SETTINGS_DEFAULTS_WAIT_TIME, "[RC] 等待 SDK 设置超时 ({0}s)，继续 Fetch"},
    {"SetDefaults",
     [](Service& s) {
       return s.SetDefaults({{"ab_config_android", kNoTests}, {"ab_config_iOS", kNoTests}});
     },
     SETTINGS_DEFAULTS_WAIT_TIME, "[RC] 等待默认配置超时 ({0}s)，继续 Fetch"},
    {"Fetch", [](Service& s) { return s.Fetch(); }, DEFAULT_FETCH_TIMEOUT},
    {"Activate", [](Service& s) { return s.Activate(); }, SETTINGS_DEFAULTS_WAIT_TIME},
}};

// Starts the step if `task` is still empty.
TaskState Poll(const FetchStep& step, Service::Task& task) {
  // A throw below leaves this value, so it counts as a failed step.
  TaskState state = TaskState::Failed;
  Guarded(kTag, "[RC] The service failed: ", [&] {
    if (!task) task = step.start(Service::Current());
    state = task();
  });
  return state;
}

bool MayGoOn(const FetchStep& step, TaskState state) {
  if (state == TaskState::Succeeded) return true;
  if (step.timeoutNote.empty()) {
    QelLog::LogW(kTag, "[RC] {} {}", step.name, state == TaskState::Running ? "timed out" : "failed");
    return false;
  }
  if (state == TaskState::Running) QelLog::Log(kTag, fmt::runtime(step.timeoutNote), step.timeLimit);
  return true;
}

}  // namespace

void RemoteConfigProvider::FetchConfig(const std::string& key, Callback callback) {
  if (key.empty()) {
    QelLog::LogE(kTag, "[RC] 配置key不能为空");
    callback(std::nullopt);
    return;
  }
  if (m_globalFetchState == GlobalFetchState::Failed) {
    QelLog::LogW(kTag, "[RC] 配置获取已失败");
    callback(std::nullopt);
    return;
  }
  if (m_globalFetchState == GlobalFetchState::Fetched) {
    callback(GetConfig(key));
    return;
  }
  // Queued before the routines start, so that a fetch which ends at once still answers this
  // request.
  m_pendingKeyRequests.emplace_back(key, std::move(callback));
  if (std::exchange(m_globalFetchState, GlobalFetchState::Fetching) == GlobalFetchState::Fetching) {
    QelLog::Log(kTag, "[RC] 配置正在获取中，加入等待队列");
    return;
  }
  QelLog::Log(kTag, "[RC] 开始全局 Fetch Remote Config（轮询模式）");
  m_guard = QelCoDelegator::Start(GuardFetch());
  m_fetch = QelCoDelegator::Start(FetchAllConfigs());
}

Routine RemoteConfigProvider::FetchAllConfigs() {
  for (const FetchStep& step : kSteps) {
    // Empty at the start of a step, which makes the first Poll start it; later polls ask the same
    // task again.
    Service::Task task;
    TaskState state = Poll(step, task);
    // `waited` adds up the pauses, so a limit of 10 s allows about 100 more polls. A task that is
    // still Running after them counts as timed out in MayGoOn.
    for (float waited = 0; state == TaskState::Running && waited < step.timeLimit; waited += POLL_INTERVAL) {
      co_await Seconds{POLL_INTERVAL};
      state = Poll(step, task);
    }
    if (!MayGoOn(step, state)) {
      CompleteFetch(false);
      co_return;
    }
  }
  QelLog::Log(kTag, "[RC] 全局 Remote Config 获取并激活成功（轮询模式）");
  CompleteFetch(true);
}

Routine RemoteConfigProvider::GuardFetch() {
  co_await Seconds{DEFAULT_FETCH_TIMEOUT + TIMEOUT_BUFFER};
  QelLog::LogW(kTag, "[RC] The fetch took too long");
  CompleteFetch(false);
}

void RemoteConfigProvider::CompleteFetch(bool fetched) {
  // Comes first, so that the other routine cannot complete the fetch a second time.
  StopRoutines();
  // Set before the callbacks run, because GetConfig reads it, and so does FetchConfig if a
  // callback asks for another key.
  m_globalFetchState = fetched ? GlobalFetchState::Fetched : GlobalFetchState::Failed;
  QelLog::Log(kTag, "[RC] 全局 Fetch 完成: {0}, 待回调数量: {1}", fetched ? "成功" : "失败",
              m_pendingKeyRequests.size());
  for (const auto& request : std::exchange(m_pendingKeyRequests, {})) {
    Guarded(kTag, "[RC] A callback failed: ", [&] { request.second(GetConfig(request.first)); });
  }
}

void RemoteConfigProvider::StopRoutines() {
  m_fetch.Stop();
  m_guard.Stop();
}

std::optional<std::string> RemoteConfigProvider::GetConfig(const std::string& key) const {
  std::optional<std::string> value;
  if (m_globalFetchState == GlobalFetchState::Fetched) {
    // A throw leaves `value` without content, which the caller cannot tell from a failed fetch.
    Guarded(kTag, fmt::format("[RC] 获取配置异常: {}, ", key), [&] { value = Service::Current().GetString(key); });
  } else {
    QelLog::LogW(kTag, "[RC] 配置尚未 Fetch，无法获取 {}", key);
  }
  return value;
}

}  // namespace pebblor
