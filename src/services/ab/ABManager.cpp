/*
 * Decides which A/B group this device belongs to, and reports it. Initialize fetches the
 * configuration; AllocateGroup then keeps the stored test group or draws one, and SaveAndFinish
 * stores the result with its merged parameters. When the fetch or the parsing fails, that stored
 * pair stands in. A forced group skips the decision and is not stored. All paths end in
 * CompleteInitialization, which reports the build and the exposure before it runs the callback.
 */
#include "services/ab/ABManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/base/Digest.h"
#include "platform/base/Guid.h"
#include "platform/base/Math.h"
#include "platform/base/Version.h"
#include "platform/core/Random.h"
#include "platform/outside/Device.h"
#include "platform/store/KeyValueStore.h"
#include "services/SDKBundle.h"
#include "services/ab/BuildVersion.h"
#include "services/analytics/AnalyticsHubMgr.h"

namespace pebblor {
namespace {

constexpr std::string_view kTag = "[QelAB]";
constexpr std::string_view kGroupKey = "AB_GROUP";
constexpr std::string_view kParamsKey = "AB_PARAMS_JSON";
constexpr std::string_view kCustomDeviceIdKey = "AB_CUSTOM_DEVICE_ID";
constexpr std::string_view kWithheldDeviceId = "00000000-0000-0000-0000-000000000000";
constexpr const char* kGroupProperty = "ab_group";
constexpr int kPercent = 100;

bool IsTestGroup(const std::string& group) { return !group.empty() && group != ABConfig::kDefaultGroup; }

std::string DeviceId() {
  std::string id;
  Guarded(kTag, "No device id: ", [&] { id = Device::Current().UniqueId(); });
  if (!id.empty() && id != kWithheldDeviceId) return id;
  // The made-up id is stored, since a new one at each call would move the device to other buckets.
  KeyValueStore& store = KeyValueStore::Current();
  if (store.GetString(kCustomDeviceIdKey).empty()) {
    QelLog::LogW(kTag, "[AB] The device has no identifier; one is made up");
    store.SetString(kCustomDeviceIdKey, NewGuid());
    store.Flush();
  }
  return store.GetString(kCustomDeviceIdKey);
}

std::int64_t GetStableBucket(std::string_view seed, std::int64_t count) {
  // The first four digest bytes are read lowest first on any machine: 01 02 00 00 is 513, which
  // for a count of 100 gives bucket 13. `count` must not be 0. A change here would reshuffle the
  // devices.
  const auto digest = Md5(seed);
  std::uint32_t littleEndian = 0;
  for (int byte = 3; byte >= 0; --byte) littleEndian = littleEndian << 8 | digest[byte];
  return littleEndian % count;
}

std::int64_t DrawBucket(const char* purpose, std::int64_t count) {
  // `purpose` makes the two draws independent. With one seed for both, a ratio of 10 would let in
  // buckets 0 to 9 of 100, and groups of total weight 100 would then see only those ten.
  if (!SDKBundle::IsEnableDevMode()) return GetStableBucket(DeviceId() + purpose, count);
  const int bucket = Random::Range(0, ToInt(static_cast<double>(count)));
  QelLog::Log(kTag, "[AB] Developer mode: random bucket {} of {}", bucket, count);
  return bucket;
}

std::strong_ordering CompareVersion(std::string_view a, std::string_view b) {
  const auto left = Split(a, '.');
  const auto right = Split(b, '.');
  // Missing parts count as 0, so 1.2 equals 1.2.0. Parts compare as numbers, which puts 1.10 after
  // 1.9.
  const auto part = [](const auto& parts, std::size_t i) {
    return i < parts.size() ? ParseInt(parts[i]).value_or(0) : 0;
  };
  for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    if (const auto order = part(left, i) <=> part(right, i); order != 0) return order;
  }
  return std::strong_ordering::equal;
}

std::string FirstVersion() {
  const std::string forced = KeyValueStore::Current().GetString("AB_TEST_OVERRIDE_FIRST_VERSION");
  return SDKBundle::IsEnableDevMode() && !forced.empty() ? forced : BuildVersion::FirstVersion();
}

bool CheckCondition(const ABCondition& condition) {
  // An unknown first version passes both bounds.
  if (const std::string first = FirstVersion(); !first.empty()) {
    if (!condition.minVersion.empty() && CompareVersion(first, condition.minVersion) < 0) return false;
    if (!condition.maxVersion.empty() && CompareVersion(first, condition.maxVersion) > 0) return false;
  }
  if (condition.namesCountryOrMediaSource) {
    QelLog::LogW(kTag, "[AB] condition.country / media_source 暂未接入数据源，配置被忽略（永远放行）");
  }
  return true;
}

const ABGroup* SelectABGroup(const std::vector<ABGroup>& groups) {
  std::vector<const ABGroup*> eligible;
  std::int64_t total = 0;
  for (const ABGroup& group : groups) {
    if (!CheckCondition(group.condition)) continue;
    eligible.push_back(&group);
    total += group.weight;
  }
  // Covers both no eligible group and weights that are all 0, and keeps a zero count out of the
  // draw.
  if (total == 0) return nullptr;
  std::int64_t bucket = DrawBucket("_group", total);
  // Weights are taken off until the bucket drops below 0. With weights 30, 0 and 70, bucket 45
  // goes to 15, 15 and -55, so the third group wins. A weight of 0 is never picked, and as the
  // bucket is below the total, a group is always found.
  return *std::ranges::find_if(eligible, [&](const ABGroup* group) { return (bucket -= group->weight) < 0; });
}

const ABGroup& RetainGroup(const ABConfig& config, const std::string& name) {
  // Ratio and weights are not consulted: lowering either leaves a device in its group, with the
  // parameters of the new configuration.
  if (const ABGroup* group = config.FindGroup(name); group && CheckCondition(group->condition)) {
    QelLog::Log(kTag, "[AB] 保持原分组: {}（condition 复校通过），更新参数", name);
    return *group;
  }
  QelLog::Log(kTag, "[AB] 原分组 {} 已不存在或 condition 不再满足，切回default", name);
  return config.control;
}

const ABGroup& DrawGroup(const ABConfig& config) {
  if (config.userRatio == 0) {
    QelLog::Log(kTag, "[AB] 新用户不进入AB (ratio=0)");
  } else if (const auto bucket = DrawBucket("", kPercent); bucket >= config.userRatio) {
    QelLog::Log(kTag, "[AB] 未进入AB: bucket={0}, ratio={1}", bucket, config.userRatio);
  } else if (const ABGroup* group = SelectABGroup(config.groups)) {
    QelLog::Log(kTag, "[AB] 进入AB组: {}", group->name);
    return *group;
  } else {
    QelLog::Log(kTag, "[AB] AB组为空，fallback到default");
  }
  return config.control;
}

const ABGroup& AllocateGroup(const ABConfig& config) {
  // This condition comes before the stored group, so a device that fails it leaves its test too.
  if (!CheckCondition(config.control.condition)) {
    QelLog::Log(kTag, "[AB] 不满足 default_config.condition，进 default");
    return config.control;
  }
  const std::string cachedGroup = KeyValueStore::Current().GetString(kGroupKey);
  // A stored default group is drawn again at each fetch. Outside developer mode the buckets are
  // stable, so a ratio raised from 10 to 20 adds buckets 10 to 19.
  return IsTestGroup(cachedGroup) ? RetainGroup(config, cachedGroup) : DrawGroup(config);
}

std::optional<ABConfig> ParseConfig(const std::string& text) {
  std::optional<ABConfig> config;
  Guarded(kTag, "[AB] 解析失败: ", [&] { config = ABConfig::FromJson(text); });
  return config;
}

// A group that the configuration does not have gets the control group's parameters.
ABGroup ForcedGroup(const std::string& name, const std::string& configText) {
  ABGroup forced{name};
  if (const auto config = configText.empty() ? std::nullopt : ParseConfig(configText)) {
    const ABGroup* group = config->FindGroup(name);
    forced.params = (group ? *group : config->control).params;
  }
  // Laid on last, these win over the group's own parameters. If the overlay throws, those stay as
  // they were.
  if (const std::string over = KeyValueStore::Current().GetString("AB_TEST_OVERRIDE_PARAMS"); !over.empty()) {
    Guarded(kTag, "[AB][TEST] Unusable parameters: ", [&] { forced.params = ABConfig::Overlay(forced.params, over); });
  }
  return forced;
}

ABGroup CachedGroup() {
  const KeyValueStore& store = KeyValueStore::Current();
  return {.name = store.GetString(kGroupKey, ABConfig::kDefaultGroup), .params = store.GetString(kParamsKey, "{}")};
}

bool HasLocalCache() {
  return KeyValueStore::Current().HasKey(kGroupKey) && KeyValueStore::Current().HasKey(kParamsKey);
}

std::string BuildOf(const std::string& group) {
  if (!IsTestGroup(group)) return AppVersion();
  // With app version 1.4, group "b" gives "1.4b", while a group named "2.0.1" is itself the build.
  return group.find('.') == group.npos ? AppVersion() + group : group;
}

void ReportExposure(const std::string& group) {
  if (IsTestGroup(group)) SDKBundle::TrackHubCustomEvent("ab_exposure", kGroupProperty, group);
  // Set for the default group as well, without a value, whereas the event goes out for test groups
  // only.
  AnalyticsHubMgr::Instance().SetUserProperty(kGroupProperty, IsTestGroup(group) ? std::optional(group) : std::nullopt);
}

}  // namespace

void ABManager::Initialize(const std::string& configKey, std::function<void(bool)> onComplete) {
  // Stored before the fetch, so that even an immediate answer would find it.
  m_onInitCompleteCallback = std::move(onComplete);
  if (const std::string forced = BuildVersion::TestOverrideGroup(); !forced.empty()) {
    QelLog::LogW(kTag, "[AB][TEST] 强制进组 override 生效: {}，跳过常规分组决策", forced);
    m_configProvider.FetchConfig(configKey, [this, forced](const std::optional<std::string>& text) {
      CompleteInitialization(ForcedGroup(forced, text.value_or("")), true);
    });
    return;
  }
  QelLog::Log(kTag, "[AB] 开始获取RemoteConfig: {0}, 有本地缓存: {1}, 缓存分组: {2}", configKey, HasLocalCache(),
              KeyValueStore::Current().GetString(kGroupKey));
  m_configProvider.FetchConfig(configKey, [this](const std::optional<std::string>& text) { OnConfigFetched(text); });
}

void ABManager::OnConfigFetched(const std::optional<std::string>& text) {
  // Empty text is treated as a failed fetch, not as a configuration without tests.
  if (!text || text->empty()) {
    FallBack("获取配置失败");
  } else if (const auto config = ParseConfig(*text)) {
    SaveAndFinish(AllocateGroup(*config));
  } else {
    FallBack("解析失败");
  }
}

void ABManager::SaveAndFinish(const ABGroup& group) {
  KeyValueStore& store = KeyValueStore::Current();
  store.SetString(kGroupKey, group.name);
  // These parameters already include the control group's, so CachedGroup needs no configuration to
  // use them.
  store.SetString(kParamsKey, group.params);
  store.Flush();
  QelLog::Log(kTag, "[AB] 分配完成: Group={}, Params={}", group.name, group.params);
  CompleteInitialization(group, true);
}

void ABManager::FallBack(std::string_view reason) {
  if (HasLocalCache()) {
    QelLog::Log(kTag, "[AB] 远程获取失败，使用本地缓存");
    CompleteInitialization(CachedGroup(), true);
  } else {
    QelLog::LogW(kTag, "[AB] Fallback到Default: {}", reason);
    // Nothing is stored here, so a later start still counts as having no cache.
    CompleteInitialization({ABConfig::kDefaultGroup}, false);
  }
}

void ABManager::CompleteInitialization(const ABGroup& group, bool success) {
  m_current = group;
  const std::string build = BuildOf(group.name);
  QelLog::Log(kTag, "[AB] Build={}, Group={}, Params={}", build, CurrentGroup(), CurrentParams());
  if (!BuildVersion::Report(build, "上报失败: ")) BuildVersion::UseDefaultVersion();
  ReportExposure(group.name);
  // The callback is cleared before it runs, so it runs once, and one that calls Initialize again
  // does not lose its new callback.
  if (const auto onComplete = std::exchange(m_onInitCompleteCallback, nullptr)) onComplete(success);
}

}  // namespace pebblor
