#pragma once

#include "scene/AnimEventRelay.h"

namespace pebblor {

// The crane's events.
enum class ProductAnimType { Unload, SpawnSand, StopSpawn, EndUnload };
using ProduceAnimEvent = AnimEventRelay<ProductAnimType>;

// Marks a press in a template, and passes on its strokes.
class MachineBtnAnimEvent : public AnimEventRelay<int> {};

}  // namespace pebblor
