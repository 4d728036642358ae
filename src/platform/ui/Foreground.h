#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// Its node is drawn over the rest of its window (the child of the canvas that it lies in), and is not cut by a mask as
// long as its origin is in sight: for a pointer that is hung on a button in a list.
//
//   Foreground = {}
class Foreground : public Component {};

}  // namespace pebblor
