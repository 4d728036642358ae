#pragma once

#include <string>

#include "platform/base/Signal.h"

namespace pebblor {

// What the operating system offers beyond the engine.
class Device {
 public:
  static Device& Current();
  virtual ~Device() = default;

  // May be empty, or all zeros, on a system that withholds it.
  virtual std::string UniqueId() = 0;
  virtual int ApiLevel() const = 0;

  virtual void ShowRatingDialog() = 0;
  // Reports the application's going to the background and coming back, on any thread.
  virtual void ObserveLifecycle(Action paused, Action resumed) = 0;
};

}  // namespace pebblor
