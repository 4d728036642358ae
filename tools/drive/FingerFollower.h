#pragma once

namespace pebblor {

class GameRun;
class Hand;
class Node;

// A player who knows nothing of the game, and presses wherever a finger on the screen points.
class FingerFollower {
 public:
  FingerFollower(GameRun& run, Hand& hand) : m_run(run), m_hand(hand) {}

  // The finger of the frontmost window, or null. One that points off the screen does not count.
  static const Node* Finger();

  // Takes a moment to look, then presses where the finger points. False when there was none.
  bool Step();
  // Steps until the tutorial is over or that many seconds have passed, and tells whether it is over.
  bool PlayTutorial(double seconds);

 private:
  GameRun& m_run;
  Hand& m_hand;
};

}  // namespace pebblor
