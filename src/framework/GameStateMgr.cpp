/*
 * Switches the application's state by closing windows and then running the action set for the new
 * state.
 */
#include "framework/GameStateMgr.h"

#include "framework/windows/WindowMgr.h"
#include "platform/base/Log.h"

namespace pebblor {

void GameStateMgr::SwitchState(GameState state) {
  if (state == m_curState) Log::Error("The Same State, Please Check Code");
  // Stored before the enter action runs, so that code called from it already sees the new state.
  m_curState = state;
  WindowMgr::Instance().CloseGroupWindow(WindowMgr::kNoGroup);

  if (EnumName(state).empty()) {
    Log::Error("Undefined:{}", static_cast<int>(state));
  } else if (const auto enter = m_enterActions.find(state); enter != m_enterActions.end()) {
    enter->second();
  }
}

}  // namespace pebblor
