#include "app/Launch.h"

#include "app/JsonCtrl.h"
#include "app/Tables.h"
#include "framework/CoDelegator.h"
#include "framework/GameStateMgr.h"
#include "framework/SettingsMgr.h"
#include "framework/SoundMgr.h"
#include "platform/base/Version.h"

namespace pebblor {

void Launch::OnCreate() {
  Log::Info("Pebblor {} is starting", AppVersion());
  Log::Info(" QelFrameWork Version:0.1.5");
  GetNode().AddMissingComponent<CoDelegator>();
  GetNode().AddMissingComponent<SoundMgr>();
  JsonCtrl::Instance().Init([this] { CoDelegator::Start(InitClient()); });
}

void Launch::OnFirstFrame() {
  LoadBasicTables();
  GameStateMgr::Instance().SwitchState(GameState::Loading);
}

Routine Launch::InitClient() {
  co_await CoDelegator::Start(LoadTables());
  InitLogic();
}

void Launch::InitLogic() {
  SettingsMgr::Instance().Init();
  m_init = true;
}

}  // namespace pebblor
