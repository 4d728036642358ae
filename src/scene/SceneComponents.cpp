#include "scene/SceneComponents.h"

namespace pebblor {

void RegisterSceneComponents() {}

}  // namespace pebblor
