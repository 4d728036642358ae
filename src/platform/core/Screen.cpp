/*
 * Reads the current engine's screen size, raised to at least 1 each way so that Aspect never
 * divides by zero.
 */
#include "platform/core/Screen.h"

#include "platform/core/Engine.h"

namespace pebblor::Screen {

Vec2 Size() { return glm::max(Vec2(Engine::Current().Options().screenSize), Vec2(1)); }

float Aspect() {
  const Vec2 size = Size();
  return size.x / size.y;
}

}  // namespace pebblor::Screen
