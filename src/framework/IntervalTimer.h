#pragma once

#include "platform/core/Time.h"

namespace pebblor {

// Adds up scaled frame time and says when a period has passed. It then starts again from 0: the excess is dropped.
class IntervalTimer {
 public:
  IntervalTimer() = default;
  explicit IntervalTimer(float period) : m_period(period) {}

  // Call it once a frame.
  bool Tick() {
    m_elapsed += Time::Delta();
    if (m_elapsed < m_period) return false;
    Reset();
    return true;
  }
  void Reset() { m_elapsed = 0; }

  float Elapsed() const { return m_elapsed; }

 private:
  float m_period = 1;
  float m_elapsed = 0;
};

}  // namespace pebblor
