#include "app/Wiring.h"

#include "app/Launch.h"
#include "app/LoadingWindow.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameStateMgr.h"
#include "platform/content/Template.h"
#include "scene/SceneComponents.h"
#include "ui/UiComponents.h"

namespace pebblor {

void RegisterGameComponents() {
  RegisterFrameworkComponents();
  RegisterSceneComponents();
  RegisterUiComponents();
  Template::Register<Launch>();
  Template::Register<LoadingWindow>();
}

void WireLayers() {
  GameStateMgr& states = GameStateMgr::Instance();
  states.SetEnterAction(GameState::Loading, LoadingWindow::Open);
}

}  // namespace pebblor
