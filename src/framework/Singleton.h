#pragma once

#include "platform/core/Registry.h"

namespace pebblor {

// The base of a manager of which a run has one: made on first use, gone when the engine ends.
template <class T>
class Singleton {
 public:
  static T& Instance() { return Registry::Get<T>(); }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

}  // namespace pebblor
