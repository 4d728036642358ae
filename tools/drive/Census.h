#pragma once

#include <string>

namespace pebblor {

// How much the running game holds; what should level off over a long run.
struct Census {
  static Census Take();
  std::string Json() const;

  int nodes = 0;
  int listeners = 0;
  int tweens = 0;
  int routines = 0;
  int residentMB = 0;
};

}  // namespace pebblor
