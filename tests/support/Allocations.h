#pragma once

namespace pebblor {

// How often this thread has called operator new.
int AllocationCount();

}  // namespace pebblor
