#pragma once

#include "platform/core/Component.h"

namespace pebblor {

// What lies below its node is drawn and touched only within the node's rectangle.
//
//   RectMask = {}
class RectMask : public Component {};

}  // namespace pebblor
