#include "scene/SceneComponents.h"

#include "platform/content/Template.h"
#include "scene/CameraCtrl.h"
#include "scene/RayTriggerProxy.h"
#include "scene/ResearchChangeProxy.h"

namespace pebblor {

void RegisterSceneComponents() {
  Template::Register<CameraCtrl>();
  Template::Register<RayTriggerProxy>();
  Template::Register<ResearchChangeProxy>();
}

}  // namespace pebblor
