/*
 * Registers the framework's component types with Template, so that templates can carry them.
 * RegisterGameComponents calls this before StartGame makes the scene; a new framework component
 * that templates are to carry needs its own line here.
 */
#include "framework/FrameworkComponents.h"

#include "framework/components/Adapt.h"
#include "framework/components/AnimEvent.h"
#include "framework/components/AnimText.h"
#include "framework/components/LangProxy.h"
#include "framework/components/RotateProxy.h"
#include "framework/components/ScaleProxy.h"
#include "framework/windows/UIRootTwoD.h"
#include "framework/windows/WindowInfo.h"
#include "platform/content/Template.h"

namespace pebblor {

void RegisterFrameworkComponents() {
  Template::Register<UIRootTwoD>();
  Template::Register<WindowInfo>();
  Template::Register<CanvasAdapt>();
  Template::Register<Adapt>();
  Template::Register<AnimText>();
  Template::Register<LangProxy>();
  Template::Register<AnimEvent>();
  Template::Register<RotateProxy>();
  Template::Register<ScaleProxy>();
}

}  // namespace pebblor
