#include <gmock/gmock.h>

#include "app/Game.h"
#include "app/Launch.h"
#include "framework/GameStateMgr.h"
#include "framework/LocalSave.h"
#include "framework/windows/WindowMgr.h"
#include "platform/core/Time.h"
#include "platform/outside/GameAnalyticsService.h"
#include "support/EngineTest.h"

namespace pebblor {

namespace {

using testing::Contains;

// Its remote configuration arrives only when the test says so.
class SilentAnalytics : public GameAnalyticsService {
  void SetBuild(const std::string&) override {}
  void Initialize() override {}
  void DesignEvent(const std::string&) override {}
  void AdShownEvent(AdFormat, const std::string&, const std::string&) override {}
  std::string RemoteConfigValue(const std::string&) const override { return {}; }
};

class LaunchTest : public EngineTest {
 protected:
  static constexpr float kSlack = 3 * kFrame;

  static void Start() {
    Registry::Put<GameAnalyticsService>(std::make_unique<SilentAnalytics>());
    StartGame();
  }

  static void DeliverRemoteConfig() { GameAnalyticsService::Current().remoteConfigUpdated(); }

  // The game time at which play begins.
  double RunToPlay() {
    constexpr double kPatience = 20;
    while (GameStateMgr::Instance().CurState() != GameState::Battle && Time::Now() < kPatience) Frames();
    return Time::Now();
  }

  // The game's data, less one file.
  void UseDataWithout(const std::filesystem::path& file) {
    const auto folder = temp.Path() / "data";
    std::filesystem::copy(std::filesystem::canonical(options.dataDir), folder,
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder / file);
    UseDataFolder(folder);
  }
};

TEST_F(LaunchTest, WithoutRemoteConfigurationPlayBeginsAfterThreeSeconds) {
  Start();
  Wait(1.9f);
  EXPECT_TRUE(WindowMgr::Instance().IsOpen("LoadingWindow"));
  EXPECT_THAT(log, testing::Not(Contains("RefDataMgr Init Start!!!")));
  EXPECT_NEAR(RunToPlay(), 3, kSlack);
  EXPECT_FALSE(WindowMgr::Instance().IsOpen("LoadingWindow"));

  DeliverRemoteConfig();
  EXPECT_THAT(log, Contains("【Json】OutTimeRead"));

  GameStateMgr::Instance().SwitchState(GameState::Loading);
  EXPECT_NEAR(RunToPlay(), 6, 2 * kSlack);
}

TEST_F(LaunchTest, EarlyRemoteConfigurationShortensLoadingToASecond) {
  Start();
  Wait(0.4f);
  DeliverRemoteConfig();
  EXPECT_NEAR(RunToPlay(), 1, kSlack);
  Wait(2);
  EXPECT_THAT(log, Contains("RefDataMgr Init Start!!!").Times(1));
}

TEST_F(LaunchTest, LoadingWaitsForTheManagers) {
  Start();
  Wait(1.5f);
  DeliverRemoteConfig();
  Frames(2);
  EXPECT_EQ(GameStateMgr::Instance().CurState(), GameState::Loading);
  EXPECT_LT(RunToPlay(), 2.5);
  EXPECT_TRUE(Launch::Instance().IsInit());
}

// Making a window takes a frame several times the usual one, so the first loading screen makes them all, and none is
// made in play. Play waits for the last however soon the loading's time is up: the remote configuration comes within
// the shortest second, or after it, when the time is up as soon as the managers are ready.
TEST_F(LaunchTest, TheFirstLoadingScreenMakesEveryWindow) {
  for (const float configurationAt : {0.4f, 1.5f}) {
    SCOPED_TRACE(configurationAt);
    Restart();
    Start();
    Wait(configurationAt);
    DeliverRemoteConfig();
    RunToPlay();
    for (const auto& entry : std::filesystem::directory_iterator(options.dataDir / "ui")) {
      const std::string file = entry.path().stem().string();
      if (file.starts_with("Win_")) {
        EXPECT_TRUE(WindowMgr::Instance().IsMade(file.substr(4))) << file;
      }
    }
  }
}

TEST_F(LaunchTest, MissingDefaultsLeaveTheGateToItsTimer) {
  UseDataWithout("Json/Pebblor.json");
  Start();
  Wait(0.4f);
  DeliverRemoteConfig();
  EXPECT_NEAR(RunToPlay(), 3, kSlack);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Failed Load_Asset from Json/Pebblor"));
}

TEST_F(LaunchTest, StartUpGoesOnWithoutAnyOneTable) {
  std::vector<std::filesystem::path> tables;
  for (const auto& entry : std::filesystem::directory_iterator(options.dataDir / "refdata")) {
    // The task table is never loaded.
    if (entry.path().stem() != "task") tables.push_back(entry.path().filename());
  }
  const auto shipped = options.dataDir;
  for (const auto& table : tables) {
    SCOPED_TRACE(table);
    std::filesystem::remove_all(temp.Path() / "data");
    options.dataDir = shipped;
    UseDataWithout("refdata" / table);
    Start();
    EXPECT_NEAR(RunToPlay(), 3, kSlack);
    Wait(1);
    EXPECT_THAT(TakeErrors(), Contains("Failed Load_RefData from refdata/" + table.stem().string()));
  }
}

TEST_F(LaunchTest, LeavingDuringLoadingKeepsTheSavedCounters) {
  UseSaveFolder();
  LocalSave::SetString("OfflineDate", "1000");
  LocalSave::SetInt("1_OrderCurBrick", 7);
  Start();
  Wait(1);
  engine->SetFocus(false);
  engine->SetFocus(true);
  Restart();
  EXPECT_EQ(LocalSave::GetString("OfflineDate"), "1000");
  EXPECT_EQ(LocalSave::GetInt("1_OrderCurBrick"), 7);
}

}  // namespace

}  // namespace pebblor
