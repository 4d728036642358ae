#pragma once

#include "platform/core/Routine.h"

namespace pebblor {

// The shop table, at once.
void LoadBasicTables();
// All the others, one a frame.
Routine LoadTables();

}  // namespace pebblor
