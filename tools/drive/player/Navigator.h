#pragma once

#include <string_view>

#include "model/areas/AreaTypes.h"

namespace pebblor {

class Diary;
class GameRun;
class Hand;
class Node;

// Finds the way to a control and presses it. A press fails when an advert or a window gets in the way; the diary hears
// of one that fails for no such reason.
class Navigator {
 public:
  Navigator(GameRun& run, Hand& hand, Diary& diary) : m_run(run), m_hand(hand), m_diary(diary) {}

  // Play is running, past the tutorial, and nothing lies over the HUD.
  static bool IsClear();
  // One move towards that. What a window gives for nothing is taken on the way out.
  void StepBack();

  // Scrolls the list that it is in until it is in sight; null when that fails.
  const Node* Reveal(std::string_view path);
  bool Press(std::string_view path);
  // Drag the view there if need be.
  bool PressInScene(std::string_view path);
  bool OpenUpgradeWindow(AreaType area);
  // Goes to the stations, and for some seconds taps every forklift that comes into sight.
  void TapForklifts();

 private:
  bool TryPress(std::string_view path);
  bool PressInScene(const Node& node);
  void NoteMiss(std::string_view path);

  GameRun& m_run;
  Hand& m_hand;
  Diary& m_diary;
};

}  // namespace pebblor
