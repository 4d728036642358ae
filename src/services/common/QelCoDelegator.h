#pragma once

#include <utility>

#include "framework/SingletonComponent.h"

namespace pebblor {

// Hosts the services' routines, so that the services do not depend on the game's start-up.
class QelCoDelegator : public SingletonComponent<QelCoDelegator> {
 public:
  static RoutineHandle Start(Routine routine) { return Instance().StartRoutine(std::move(routine)); }
};

}  // namespace pebblor
