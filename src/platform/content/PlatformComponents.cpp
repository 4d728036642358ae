/*
 * Registers the platform's component classes with Template, under the names that content files use
 * as field keys. The order of the calls matters: each new type takes the count of types before it
 * as its number, and Template loads the components of one node by that number, however the file
 * lists them. On a node with both, Rect is therefore attached and loaded before Canvas.
 */
#include "platform/content/Template.h"
#include "platform/input/Collider.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Spline.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Foreground.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/SizeFitter.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace pebblor {

// A second call changes nothing, because the type map keeps the entry that a name already has.
void RegisterPlatformComponents() {
  // The interface.
  Template::Register<RectTransform>("Rect");
  Template::Register<Canvas>();
  Template::Register<CanvasGroup>();
  Template::Register<RectMask>();
  Template::Register<Foreground>();
  Template::Register<Image>();
  Template::Register<Text>();
  Template::Register<Shadow>();
  Template::Register<Button>();
  Template::Register<PointerTrigger>();
  Template::Register<Slider>();
  Template::Register<HorizontalLayout>();
  Template::Register<VerticalLayout>();
  Template::Register<GridLayout>();
  Template::Register<SizeFitter>();
  Template::Register<ScrollView>();
  Template::Register<Collider>();

  // The scene.
  Template::Register<Camera>();
  // The explicit name replaces the class name as the key, so content writes `Mesh`, and
  // `MeshRenderer` is an unknown component.
  Template::Register<MeshRenderer>("Mesh");
  Template::Register<ParticleSystem>("Particles");

  // Motion, which drives the components above.
  Template::Register<Spline>();
  Template::Register<SplineFollower>();
  Template::Register<NavSurface>();
  Template::Register<NavAgent>();
  Template::Register<Animator>();
}

}  // namespace pebblor
