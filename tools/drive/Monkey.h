#pragma once

#include <random>

#include "platform/base/Math.h"

namespace pebblor {

class GameRun;
class Hand;

// Taps, drags, pinches and leaves at random. It has a random source of its own, which follows the game's seed.
class Monkey {
 public:
  Monkey(GameRun& run, Hand& hand);

  // Throws DriveError when it finds a node whose place is not a number.
  void Play(double seconds);

 private:
  void Act();
  void TapAButton();
  void Leave();
  float Between(float least, float most);
  Vec2 AnyPoint();

  GameRun& m_run;
  Hand& m_hand;
  std::mt19937_64 m_random;
};

}  // namespace pebblor
