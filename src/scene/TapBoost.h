#pragma once

#include "platform/base/Signal.h"

namespace pebblor {

// The second of extra speed that a tap gives a vehicle.
class TapBoost {
 public:
  // `onChange` runs when the boost begins and when it ends.
  explicit TapBoost(Action onChange) : m_onChange(std::move(onChange)) {}

  bool IsRunning() const { return m_running; }
  // Begins it, or gives a running one its full second again.
  void Start();
  // The player's own press: it also counts towards the tapping missions.
  void Press();
  // For a vehicle that goes back to the pool: `onChange` does not run.
  void Stop() { m_running = false; }
  // Once a frame.
  void Update();

 private:
  Action m_onChange;
  float m_curTime = 0;
  bool m_running = false;
};

}  // namespace pebblor
