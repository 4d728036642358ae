#pragma once

namespace pebblor {

// Lets templates carry the components of this layer.
void RegisterSceneComponents();

}  // namespace pebblor
