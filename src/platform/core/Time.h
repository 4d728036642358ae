#pragma once

#include <cstdint>

namespace pebblor {

// Frame time, in seconds. Scaled time is unscaled time times the scale; a frame counts for at most 1/3 s.
class Time {
 public:
  static float Delta();
  static float UnscaledDelta();
  // Since the engine started.
  static double Now();
  static double UnscaledNow();
  // The same, but with every frame as long as it really was: the time that has passed while frames ran.
  static double UncappedNow();
  static std::uint64_t Frame();

  static void SetScale(float scale);

 private:
  friend class Engine;

  void Advance(float seconds);

  float m_scale = 1;
  float m_delta = 0;
  float m_unscaledDelta = 0;
  double m_now = 0;
  double m_unscaledNow = 0;
  double m_uncappedNow = 0;
  std::uint64_t m_frame = 0;
};

}  // namespace pebblor
