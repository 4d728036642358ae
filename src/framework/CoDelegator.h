#pragma once

#include <utility>

#include "framework/SingletonComponent.h"

namespace pebblor {

// Hosts routines that must outlive any window or scene object. They run until they end or their handle stops them.
class CoDelegator : public SingletonComponent<CoDelegator> {
 public:
  static RoutineHandle Start(Routine routine) { return Instance().StartRoutine(std::move(routine)); }
};

}  // namespace pebblor
