/*
 * Brings up the scene in two steps, each a fixed sequence of calls to the controllers. Init builds
 * the world and its areas; StartBattle then sets them going, followed by the tutorial, missions
 * and other models. StartBattle relies on Init, because the area controllers use the views that
 * were spawned there. Trains, buildings and random rewards appear in the first step only.
 */
#include "scene/BattleMgr.h"

#include "model/missions/MissionMgr.h"
#include "model/offline/OfflineMgr.h"
#include "model/reminders/NoticeMgr.h"
#include "model/signin/SignMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "scene/production/BuildingCtrl.h"
#include "scene/production/MachineCtrl.h"
#include "scene/production/autoarea/AutoAreaCtrl.h"
#include "scene/transport/mining/MiningFactoryCtrl.h"
#include "scene/transport/pickup/RandomRewardCtrl.h"
#include "scene/transport/sand/SandCtrl.h"
#include "scene/transport/train/TrainCtrl.h"
#include "scene/transport/truck/TruckCtrl.h"
#include "scene/world/WorldCtrl.h"

namespace pebblor {

void BattleMgr::Init() {
  // The world comes first, before the areas that stand in it.
  WorldCtrl::Instance().Init();
  SandCtrl::Instance().Init();
  TruckCtrl::Instance().Init();
  MachineCtrl::Instance().Init();
  TrainCtrl::Instance().Init();
  AutoAreaCtrl::Instance().Init();
  BuildingCtrl::Instance().SpawnBuidling();
  BuildingCtrl::Instance().InitMsg();
  MiningFactoryCtrl::Instance().Init();
  RandomRewardCtrl::Instance().Init();
}

void BattleMgr::StartBattle() {
  WorldCtrl::Instance().StartBattle();
  SandCtrl::Instance().StartBattle();
  TruckCtrl::Instance().StartBattle();
  MachineCtrl::Instance().StartBattle();
  AutoAreaCtrl::Instance().StartBattle();
  MiningFactoryCtrl::Instance().StartBattle();
  TutorialMgr::Instance().StartBattle();
  MissionMgr::Instance().StartBattle();
  // The sign-in window is held back during the basic tutorial, and the tutorial has been started
  // above before it is asked.
  if (!TutorialMgr::InBaseTutorial()) SignMgr::Instance().OpenWindow();
  OfflineMgr::Instance().OnPause(false);
  NoticeMgr::Instance().StartBattle();
}

}  // namespace pebblor
