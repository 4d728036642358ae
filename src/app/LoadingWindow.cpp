#include "app/LoadingWindow.h"

#include "app/Launch.h"
#include "framework/GameStateMgr.h"
#include "platform/core/Time.h"

namespace pebblor {

namespace {

constexpr float kLimitTime = 3;
// How long the picture stays when there is no remote configuration left to wait for.
constexpr float kShortestTime = 1;

}  // namespace

void LoadingWindow::OnPreOpen() {
  m_curTime = 0;
  m_complete = false;
}

void LoadingWindow::InitMsg() { m_listeners.Add(SendType::RefreshJson, this, &LoadingWindow::RefreshJson); }

void LoadingWindow::OnUpdate() {
  m_curTime += Time::Delta();
  if (m_complete || m_curTime < kLimitTime || !Launch::Instance().IsInit()) return;
  Log::Info("LoadingComplete");
  m_complete = true;
  GameStateMgr::Instance().SwitchState(GameState::Battle);
}

void LoadingWindow::RefreshJson() {
  Log::Info("LoadingTime :{}", m_curTime);
  m_curTime = kLimitTime - std::max(kShortestTime - m_curTime, 0.f);
}

}  // namespace pebblor
