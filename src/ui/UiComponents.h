#pragma once

namespace pebblor {

// Lets templates carry the windows and panels of this layer.
void RegisterUiComponents();

}  // namespace pebblor
