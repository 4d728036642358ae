/*
 * Lets a test read what the model asked of the stage and the screens as plain text. Both fakes
 * write through Recorder into a vector owned by the caller, so when they share one, their calls
 * stand in it in the order they were made. Questions get fixed answers and leave no line.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "model/Screens.h"
#include "model/Stage.h"
#include "model/areas/machine/MachineMgr.h"
#include "model/chests/RefChest.h"
#include "model/offline/OfflineMgr.h"
#include "platform/base/Names.h"

// Stand-ins for what lies above the model. Each call is written down as a line, like "LookAtTarget Office 3.5".
namespace pebblor {

// The names are listed by hand, so a new enumerator of StageTarget has to be added here too before
// it can be written by name.
BOOST_DESCRIBE_ENUM(StageTarget, None, SandArea, Machine, Office, FirstExcavator, FirstTruck, FirstForklift,
                    LastExcavator, LastTruck, LastForklift, LastMiningExcavator, AnyForklift, CurBuildingArea)

class Recorder {
 public:
  // Only a reference is kept, so the vector must outlive the recorder.
  explicit Recorder(std::vector<std::string>& calls) : m_calls(calls) {}

 protected:
  template <class... Args>
  void Record(fmt::format_string<Args...> format, Args&&... args) {
    m_calls.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  std::vector<std::string>& m_calls;
};

// Recorder is a private base, so users of the fake see only the Stage interface and hasVehicles.
class FakeStage : public Stage, Recorder {
 public:
  using Recorder::Recorder;

  void RebuildArea(AreaType area) override { Record("RebuildArea {}", EnumName(area)); }
  float CameraSize() const override { return 4; }
  void LookAtTarget(StageTarget target, float size) override { Record("LookAtTarget {} {}", EnumName(target), size); }
  void SetCameraLookPos(StageTarget target) override { Record("SetCameraLookPos {}", EnumName(target)); }
  void GotoMissionArea(AreaType area) override { Record("GotoMissionArea {}", EnumName(area)); }
  void ClickSpeedUp(StageTarget vehicle) override { Record("ClickSpeedUp {}", EnumName(vehicle)); }
  Action SpawnFx(StageTarget vehicle) override {
    if (!hasVehicles) return {};
    // Nothing is written until the returned action runs. It captures this, so it must not be run
    // after the fake is gone.
    return [this, vehicle] { Record("SpawnFx {}", EnumName(vehicle)); };
  }

  // Set to false, it makes SpawnFx return an empty action, as for a stage with no vehicle to show
  // the effect on.
  bool hasVehicles = true;
};

class FakeScreens : public Screens, Recorder {
 public:
  using Recorder::Recorder;

  void ShowTip(std::string_view text) override { Record("ShowTip {}", text); }
  void CloseUpgradeWindow(AreaType area) override { Record("CloseUpgradeWindow {}", EnumName(area)); }
  // With the gold owed, in seconds of half the income, and the time away it stands for.
  void OpenOfflineWindow() override {
    const OfflineMgr& offline = OfflineMgr::Instance();
    const double halfIncome = MachineMgr::Instance().GetSecondIncome() * OfflineMgr::GetOffTimeRewardMul();
    // Dividing by the income keeps expected lines free of the economy's figures: at 4 gold a
    // second and a multiplier of 0.5, 7200 owed is written as 3600.
    Record("OpenOfflineWindow {:.0f} {}", offline.OwedGold() / halfIncome, offline.OwedSeconds());
  }
  void NextGuideHint() override { Record("NextGuideHint"); }
  void CloseGuideWindow() override { Record("CloseGuideWindow"); }
  void OpenBattleWindow() override { Record("OpenBattleWindow"); }
  // Written under the same name as ShowTip, with the placeholder left unfilled, as in "ShowTip Get
  // {0} Cash! 450".
  void ShowTipWith(std::string_view text, std::string_view value) override { Record("ShowTip {} {}", text, value); }
  void OpenChestWindow(const RefChest& chest, std::vector<ChestRewardData> rewards, ChestShowing /*showing*/) override {
    // Only the first reward is written, and an empty list throws.
    Record("OpenChestWindow {} {}", EnumName(chest.chestRarity), rewards.at(0).rewardID);
  }
  void OpenChestShop() override { Record("OpenChestShop"); }
  void OpenTimeWarpShop() override { Record("OpenTimeWarpShop"); }
  void OpenSignWindow() override { Record("OpenSignWindow"); }
  // Stays false even after OpenSignWindow, so the model never sees the window as open.
  bool IsSignWindowOpen() const override { return false; }
  void OpenRateWindow() override { Record("OpenRateWindow"); }
  void OpenInterADWindow() override { Record("OpenInterADWindow"); }
  bool IsInterADWindowActive() const override { return false; }
};

}  // namespace pebblor
