#pragma once

#include <map>

#include "framework/Singleton.h"
#include "platform/base/Names.h"
#include "platform/base/Signal.h"

namespace pebblor {

BOOST_DEFINE_ENUM_CLASS(GameState, None, Loading, Main, Battle, GameOver)

// The application's state: loading, or in play (`Battle`).
class GameStateMgr : public Singleton<GameStateMgr> {
 public:
  GameState CurState() const { return m_curState; }

  // Closes the windows of group 0, then enters the state. Asking for the present state is logged and done all the same.
  void SwitchState(GameState state);

  // Says what entering `state` does.
  void SetEnterAction(GameState state, Action enter) { m_enterActions[state] = std::move(enter); }

 private:
  GameState m_curState = GameState::None;
  std::map<GameState, Action> m_enterActions;
};

}  // namespace pebblor
