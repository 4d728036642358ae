/*
 * Checks how a launch picks a test group from the remote configuration, what it stores, and which
 * build number the game start event reports. GroupAfterLaunch restarts, installs a scripted
 * configuration and starts again, while the store carries the group from one launch to the next.
 */
#include "platform/base/Version.h"
#include "platform/outside/local/LocalRemoteConfig.h"
#include "services/ServicesTest.h"
#include "services/ab/ABManager.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

struct ScriptedConfig : LocalRemoteConfig {
  Task Fetch() override {
    // The task reads fetchState when it is polled, not when it is made, so it must not outlive
    // this object.
    return [this] { return fetchState; };
  }
  std::string GetString(const std::string&) const override { return text; }

  TaskState fetchState = TaskState::Succeeded;
  std::string text;
};

class ABTest : public ServicesTest {
 protected:
  ABTest() {
    settings.enableAutoBuildNumber = false;
    settings.buildNumberConfigSource = BuildNumberConfigSource::Remote;
    // Its buckets are 57 of 100 for taking part, and 427 of 1000 for the group.
    Store().SetString("Outside_DeviceId", "device");
    Store().SetString("QelSDKBundle_AppVersion", "1.9");
  }

  std::string GroupAfterLaunch(const std::string& config) {
    // The script has to go in after the restart and before the start that fetches it.
    Restart();
    Use<RemoteConfigService, ScriptedConfig>().text = config;
    Start();
    return ABManager::Instance().CurrentGroup();
  }
  static std::string Config(int ratio, std::string_view groups) {
    return fmt::format(R"({{"default_config":{{"ab_user_ratio":{},"x":1,"y":1}},"ab_groups":{{{}}}}})", ratio, groups);
  }
  void ExpectBuild(const std::string& build) const {
    // Calling back() on an empty list is undefined, so the helper returns here when no start was
    // reported.
    ASSERT_GT(Count("game", "start"), 0);
    EXPECT_EQ(Events("game", "start").back(), R"({"build":")" + build + R"("})");
  }

  const std::string version = AppVersion();
};

TEST_F(ABTest, ANewInstallationIsPlacedByItsBucketsAndTheConditions) {
  // Bucket 57 is outside a ratio of 57 and inside 58. Groups take their weights in the order
  // listed: with Z at 427, bucket 427 falls to A; at 428 it stays in Z. Versions compare by
  // number, so 1.9 lies between 1.2 and 1.10 but below 1.9.1.
  const std::pair<std::string, const char*> cases[] = {
      {Config(57, R"("A":{"ab_weight":1})"), "default"},
      {Config(58, R"("A":{"ab_weight":1})"), "A"},
      {Config(100, R"("A":{"ab_weight":0})"), "default"},
      {Config(100, R"("Z":{"ab_weight":427},"A":{"ab_weight":573})"), "A"},
      {Config(100, R"("Z":{"ab_weight":428},"A":{"ab_weight":572})"), "Z"},
      {Config(100, R"("A":{"ab_weight":1,"condition":{"first_app_version":{"min":"1.2","max":"1.10"}}})"), "A"},
      {Config(100, R"("A":{"ab_weight":1,"condition":{"first_app_version":{"min":"1.9.1"}}})"), "default"},
  };
  for (const auto& [config, group] : cases) {
    // A stored group would be kept, and the later cases would not be drawn afresh.
    Store().DeleteKey("AB_GROUP");
    EXPECT_EQ(GroupAfterLaunch(config), group) << config;
  }
}

TEST_F(ABTest, AGroupIsKeptThroughFailuresUntilItIsRemoved) {
  // This group's name becomes the whole build number, whereas group A in the next test is appended
  // to the version.
  EXPECT_EQ(GroupAfterLaunch(Config(100, R"("2.0.1":{"ab_weight":1,"params":{"y":2}})")), "2.0.1");
  EXPECT_EQ(Store().GetString("AB_PARAMS_JSON"), R"({"x":1,"y":2})");
  EXPECT_THAT(Events("primary", "ab_exposure"), ElementsAre(R"({"ab_group":"2.0.1"})"));
  for (const std::string& config : {Config(0, R"("2.0.1":{})"), std::string(), std::string("[1,")}) {
    EXPECT_EQ(GroupAfterLaunch(config), "2.0.1") << config;
    ExpectBuild("2.0.1");
  }
  ExpectErrors({"解析失败"});

  // The stored group is gone from the configuration, so the player falls back to default and is
  // not drawn into B, even at ratio 100.
  EXPECT_EQ(GroupAfterLaunch(Config(100, R"("B":{"ab_weight":1})")), "default");
  EXPECT_EQ(Events("primary", "user_property").back(), R"({"ab_group":""})");
  ExpectBuild(version);
}

TEST_F(ABTest, OnlyADeveloperForcesAGroupAndItsParameters) {
  const std::string config = Config(0, R"("A":{"y":2,"z":2})");
  Store().SetString("AB_TEST_OVERRIDE_GROUP", "A");
  Store().SetString("AB_TEST_OVERRIDE_PARAMS", R"({"z":3})");
  EXPECT_EQ(GroupAfterLaunch(config), "default");

  settings.enableDevMode = true;
  const auto paramsAfterLaunch = [&] {
    GroupAfterLaunch(config);
    Tap("ConsentForm/Panel/Btn_agree");
    Wait(0.5f);
    return ABManager::Instance().CurrentParams();
  };
  // The layers apply in turn: the defaults give x and y as 1, the group sets y and z to 2, and the
  // override sets z to 3.
  EXPECT_EQ(paramsAfterLaunch(), R"({"x":1,"y":2,"z":3})");
  ExpectBuild(version + "A");
  EXPECT_EQ(Store().GetString("AB_GROUP"), "default");

  Store().SetString("AB_TEST_OVERRIDE_PARAMS", "[3]");
  EXPECT_EQ(paramsAfterLaunch(), R"({"x":1,"y":2,"z":2})");
  ExpectErrors({"Unusable parameters"});
}

TEST_F(ABTest, TheShippedRemoteConfigurationIsUsable) {
  Start();
  EXPECT_THAT(Store().GetString("AB_PARAMS_JSON"), testing::HasSubstr("variant"));
}

TEST_F(ABTest, AStalledFetchEndsAndLaterRequestsAreAnsweredAtOnce) {
  Use<RemoteConfigService, ScriptedConfig>().fetchState = RemoteConfigService::TaskState::Running;
  Start(39);
  EXPECT_EQ(Count("game", "start"), 0);
  Wait(7);
  ExpectBuild(version);

  std::optional<bool> answer;
  // The callback has to run before Initialize returns; the optional tells a missing answer from a
  // false one.
  ABManager::Instance().Initialize(ABManager::kConfigKey, [&](bool success) { answer = success; });
  EXPECT_EQ(answer, false);
}

TEST_F(ABTest, ALocalSuffixIsDrawnOnceAVersion) {
  settings.buildNumberConfigSource = BuildNumberConfigSource::Local;
  const auto launch = [this](const char* onlyEntry) {
    Restart();
    settings.manualBuilds = {onlyEntry};
    Start();
  };
  // A single entry makes the draw predictable. The blank one gives 01, which then holds for this
  // version even when the list changes to b.
  launch(" ");
  ExpectBuild(version + "01");
  launch("b");
  ExpectBuild(version + "01");
  Store().SetString("QelSDKBundle_LocalABLastVersion", "0.9");
  launch(" b ");
  ExpectBuild(version + "b");
}

}  // namespace
}  // namespace pebblor
