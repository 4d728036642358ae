/*
 * Chooses the build string and hands it to game analytics: the application version alone, or
 * followed by a suffix or a forced group. The suffix and the version it was drawn for are kept in
 * the key-value store, so the suffix survives restarts and is drawn again after an update.
 * SetupManualBuildVersion picks the case, and reporting goes through Report, which turns a throw
 * into false. SetFirstBuildVersion records whatever version is running when nothing is saved, so
 * it has to be called on the first launch.
 */
#include "services/ab/BuildVersion.h"

#include "platform/base/Version.h"
#include "platform/core/Random.h"
#include "platform/outside/GameAnalyticsService.h"
#include "platform/store/KeyValueStore.h"
#include "services/SDKBundle.h"

namespace pebblor::BuildVersion {
namespace {

constexpr std::string_view kTag = "BuildVersion";
constexpr std::string_view kFirstVersionKey = "QelSDKBundle_AppVersion";
constexpr std::string_view kSuffixKey = "QelSDKBundle_BuildSuffix";
constexpr std::string_view kLastVersionKey = "QelSDKBundle_LocalABLastVersion";

// Needs at least one entry in manualBuilds, which SetupManualBuildVersion checks beforehand. A
// blank entry stands for its position counted from 1: at index 2 the suffix is "03".
std::string DrawSuffix() {
  const auto& builds = SDKBundle::SDKSettings().manualBuilds;
  const int index = Random::Range(0, static_cast<int>(builds.size()));
  const std::string_view entry = Trim(builds[index]);
  return entry.empty() ? fmt::format("{:02}", index + 1) : std::string(entry);
}

std::string SuffixForThisVersion() {
  KeyValueStore& store = KeyValueStore::Current();
  std::string suffix(Trim(store.GetString(kSuffixKey)));
  // Where no version was saved with the suffix, the first version stands in, so an installation
  // that has been updated since then draws again.
  const std::string last = store.GetString(kLastVersionKey, FirstVersion());
  if (suffix.empty()) {
    suffix = DrawSuffix();
    QelLog::Log(kTag, "首次启动，随机选择后缀: {}", suffix);
  } else if (last == AppVersion()) {
    QelLog::Log(kTag, "使用已保存的后缀: {}", suffix);
  } else {
    QelLog::Log(kTag, "检测到版本更新 ({} -> {})，重新分配后缀", last, AppVersion());
    suffix = DrawSuffix();
    QelLog::Log(kTag, "版本更新后的新后缀: {}", suffix);
  }
  store.SetString(kSuffixKey, suffix);
  store.SetString(kLastVersionKey, AppVersion());
  store.Flush();
  return suffix;
}

}  // namespace

void SetFirstBuildVersion() {
  if (!FirstVersion().empty()) return;
  KeyValueStore::Current().SetString(kFirstVersionKey, AppVersion());
  KeyValueStore::Current().Flush();
}

std::string FirstVersion() { return KeyValueStore::Current().GetString(kFirstVersionKey); }

void SetupManualBuildVersion() {
  if (!SDKBundle::IsLocalBuildConfigEnabled()) {
    QelLog::Log(kTag, "跳过手动设置");
  } else if (SDKBundle::SDKSettings().manualBuilds.empty()) {
    QelLog::LogE(kTag, "错误：manualBuilds 数组为空！使用默认版本号");
    UseDefaultVersion();
  } else if (const std::string group = TestOverrideGroup(); !group.empty()) {
    // The saved suffix is neither read nor changed here, so it is still there once the forcing
    // ends.
    QelLog::LogW(kTag, "Forced into group {0}: the build is {1}{0}", group, AppVersion());
    Report(AppVersion() + group, "强制进组上报失败: ");
  } else {
    Report(AppVersion() + SuffixForThisVersion(), "上报失败: ");
  }
}

void UseDefaultVersion() {
  if (Report(AppVersion(), "默认版本号设置失败: ")) QelLog::Log(kTag, "使用默认版本号: {}", AppVersion());
}

bool Report(const std::string& build, std::string_view failure) {
  return Guarded(kTag, failure, [&] {
    GameAnalyticsService::Current().SetBuild(build);
    QelLog::Log(kTag, "Reported build {}", build);
  });
}

std::string TestOverrideGroup() {
  return SDKBundle::IsEnableDevMode() ? KeyValueStore::Current().GetString("AB_TEST_OVERRIDE_GROUP") : "";
}

}  // namespace pebblor::BuildVersion
