/*
 * Joins the layers at start-up: it registers the component types, puts the upper layers'
 * implementations into the Registry, and ties game states to what entering them does. StartGame
 * calls both public functions before it makes the scene, so components can count on these links
 * when they are created.
 */
#include "app/Wiring.h"

#include "app/Launch.h"
#include "app/LoadingWindow.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameStateMgr.h"
#include "model/chests/ChestMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "platform/content/Template.h"
#include "scene/BattleMgr.h"
#include "scene/GameStage.h"
#include "scene/SceneComponents.h"
#include "ui/GameSceneScreens.h"
#include "ui/GameScreens.h"
#include "ui/UiComponents.h"
#include "ui/hud/BattleWindow.h"
#include "ui/hud/GuideWindow.h"

namespace pebblor {

namespace {

void StartBattle() {
  TutorialMgr::InBaseTutorial() ? GuideWindow::Open() : BattleWindow::Open();
  // The window is opened before the battle starts, and the chest is shown after both. The tutorial
  // is asked about again below, so the chest depends on its state once the battle has started.
  BattleMgr::Instance().StartBattle();
  if (!TutorialMgr::InBaseTutorial()) ChestMgr::Instance().ShowUnfinishedChest();
}

}  // namespace

void RegisterGameComponents() {
  RegisterFrameworkComponents();
  RegisterSceneComponents();
  RegisterUiComponents();
  Template::Register<Launch>();
  Template::Register<LoadingWindow>();
}

void WireLayers() {
  Registry::Put<Stage>(std::make_unique<GameStage>());
  Registry::Put<Screens>(std::make_unique<GameScreens>());
  Registry::Put<SceneScreens>(std::make_unique<GameSceneScreens>());

  // States without an action here, such as Main, only close windows when SwitchState enters them.
  GameStateMgr& states = GameStateMgr::Instance();
  states.SetEnterAction(GameState::Loading, LoadingWindow::Open);
  states.SetEnterAction(GameState::Battle, StartBattle);
}

}  // namespace pebblor
