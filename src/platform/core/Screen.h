#pragma once

#include "platform/base/Math.h"

// The picture's size. Screen points are pixels from the bottom left.
namespace pebblor::Screen {

Vec2 Size();
// Width divided by height.
float Aspect();

}  // namespace pebblor::Screen
