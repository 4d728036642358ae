#include "platform/content/Template.h"

namespace pebblor {

void RegisterPlatformComponents() {
  // The interface.

  // The scene.

  // Motion, which drives the components above.
}

}  // namespace pebblor
