/*
 * Registers with Template the component classes that templates may carry; a further class that
 * templates are to name needs its own line in this function.
 */
#include "scene/SceneComponents.h"

#include "platform/content/Template.h"
#include "scene/CameraCtrl.h"
#include "scene/RayTriggerProxy.h"
#include "scene/ResearchChangeProxy.h"
#include "scene/production/autoarea/BoxSandProxy.h"
#include "scene/production/machine/MachineAnimEvents.h"

namespace pebblor {

void RegisterSceneComponents() {
  Template::Register<CameraCtrl>();
  Template::Register<BoxSandProxy>();
  Template::Register<RayTriggerProxy>();
  Template::Register<ResearchChangeProxy>();
  Template::Register<MachineBtnAnimEvent>();
}

}  // namespace pebblor
