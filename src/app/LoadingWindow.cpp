#include "app/LoadingWindow.h"

#include <array>
#include <string_view>

#include "app/Launch.h"
#include "framework/GameStateMgr.h"
#include "framework/windows/WindowMgr.h"
#include "platform/core/Time.h"

namespace pebblor {

namespace {

constexpr float kLimitTime = 3;
// How long the picture stays when there is no remote configuration left to wait for.
constexpr float kShortestTime = 1;

// Every window of data/ui but this one. A window is made on its first use, which takes a frame several times as long as
// the usual one, so the first loading screen makes them all ahead, a few a frame, and play starts once they are made:
// none stalls play when it first opens.
constexpr std::array<std::string_view, 29> kWindowsMadeAhead = {"BattleWindow",
                                                                "GuideWindow",
                                                                "MsgTipWindow",
                                                                "MachineUpgradeWindow",
                                                                "SandUpgradeWindow",
                                                                "OfficeUpgradeWindow",
                                                                "AutoAreaUpgradeWindow",
                                                                "MiningUpgradeWindow",
                                                                "ResearchUpgradeWindow",
                                                                "ManagerPositionWindow",
                                                                "ManagersWindow",
                                                                "ManagerShowWindow",
                                                                "ChestWindow",
                                                                "ShopWindow",
                                                                "MissionWindow",
                                                                "MissionRewardWindow",
                                                                "ResearchWindow",
                                                                "WorldWindow",
                                                                "OrderWindow",
                                                                "OfflineWindow",
                                                                "RandomRewardWindow",
                                                                "SignWindow",
                                                                "DoubleRVWindow",
                                                                "ADUpWindow",
                                                                "FlyRewardWindow",
                                                                "InterADWindow",
                                                                "SettingWindow",
                                                                "LanguageWindow",
                                                                "RateWindow"};
constexpr std::size_t kWindowsMadeAFrame = 3;

}  // namespace

void LoadingWindow::OnPreOpen() {
  m_curTime = 0;
  m_complete = false;
}

void LoadingWindow::InitMsg() { m_listeners.Add(SendType::RefreshJson, this, &LoadingWindow::RefreshJson); }

void LoadingWindow::OnUpdate() {
  m_curTime += Time::Delta();
  if (!Launch::Instance().IsInit()) return;
  for (std::size_t made = 0; made < kWindowsMadeAFrame && m_madeAhead < kWindowsMadeAhead.size(); ++made) {
    WindowMgr::Instance().GetWindow(kWindowsMadeAhead[m_madeAhead++]);
  }
  if (m_complete || m_curTime < kLimitTime || m_madeAhead < kWindowsMadeAhead.size()) return;
  Log::Info("LoadingComplete");
  m_complete = true;
  GameStateMgr::Instance().SwitchState(GameState::Battle);
}

void LoadingWindow::RefreshJson() {
  Log::Info("LoadingTime :{}", m_curTime);
  m_curTime = kLimitTime - std::max(kShortestTime - m_curTime, 0.f);
}

}  // namespace pebblor
