#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Math.h"

namespace pebblor {

class GameRun;
class Node;

// A player's fingers: real pointer events, with frames running while they move.
class Hand {
 public:
  explicit Hand(GameRun& run) : m_run(run) {}

  // Where a press would reach the node; nothing when it is off the screen or covered.
  static std::optional<Vec2> Reach(const Node& node);
  // The same for the first node of that path that can be reached. Throws DriveError, saying what is in the way.
  static Vec2 Aim(std::string_view path);

  void Tap(Vec2 point) { Hold(point, 0); }
  // False, and no tap, when the node cannot be reached.
  bool TryTap(const Node& node);
  void Hold(Vec2 point, double seconds);
  void Drag(Vec2 from, Vec2 to);
  // Two fingers that move together, or apart.
  void Pinch(bool together);
  // Drags the scene until the node is in the middle, or as near as the camera goes. False when it is still off screen.
  bool Look(const Node& node);
  // Turns the wheel over the list that the node is in, if any, until it can be reached. False when it still cannot.
  bool ScrollTo(const Node& node);

 private:
  GameRun& m_run;
};

}  // namespace pebblor
