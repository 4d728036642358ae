/*
 * Runs start-up in two strands and then passes frame, focus and quit events to the model. One
 * strand opens the loading screen on the first frame; the other waits for JsonCtrl's gate, loads
 * the tables in a routine and then starts the managers.
 */
#include "app/Launch.h"

#include "app/JsonCtrl.h"
#include "framework/CoDelegator.h"
#include "framework/GameStateMgr.h"
#include "framework/SettingsMgr.h"
#include "framework/SoundMgr.h"
#include "model/Model.h"
#include "platform/base/Version.h"
#include "scene/BattleMgr.h"
#include "scene/CameraCtrl.h"

namespace pebblor {

void Launch::OnCreate() {
  Log::Info("Pebblor {} is starting", AppVersion());
  Log::Info(" QelFrameWork Version:0.1.5");
  // CoDelegator has to be in place before the gate opens, because the action starts InitClient on
  // its instance.
  GetNode().AddMissingComponent<CoDelegator>();
  GetNode().AddMissingComponent<SoundMgr>();
  JsonCtrl::Instance().Init([this] { CoDelegator::Start(InitClient()); });
}

void Launch::OnFirstFrame() {
  Model::LoadBasicTables();
  GameStateMgr::Instance().SwitchState(GameState::Loading);
}

// Not held back by m_init, so the model is also updated while the tables are still loading.
void Launch::OnUpdate() { Model::Update(); }

void Launch::OnFocus(bool focused) { Model::OnPause(!focused); }

void Launch::OnQuit() { Model::OnPause(true); }

Routine Launch::InitClient() {
  co_await CoDelegator::Start(RefDataMgr::Init(Model::Tables()));
  InitLogic();
}

void Launch::InitLogic() {
  Model::InitPlayer();
  SettingsMgr::Instance().Init();
  CameraCtrl::Instance().Init();
  Model::InitWorlds();
  BattleMgr::Instance().Init();
  Model::InitAdverts();
  // Set last: LoadingWindow polls it before it makes windows and starts play.
  m_init = true;
}

}  // namespace pebblor
