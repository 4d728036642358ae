#pragma once

#include <vector>

namespace pebblor {

class LinePathProxy;
class Node;

// A pooled brick on its way along a straight conveyor.
class RidingBrick {
 public:
  // The first of `list` that is not riding, or a new one at its end.
  static RidingBrick& FreeOf(std::vector<RidingBrick>& list);

  // Null unless it is riding.
  Node* Brick() const { return m_brick; }

  // Look 0 is the raw brick; 1 and 2 are fired.
  void Start(int brickTypeID, int look, LinePathProxy& path);
  // Moves on by that share of the way. True when it has just arrived and gone back to the pool.
  bool Advance(float share);
  void Recycle();

 private:
  Node* m_brick = nullptr;
  LinePathProxy* m_path = nullptr;
  float m_progress = 0;
};

// Raw, from an entrance into the machine; and finished, from the machine to a station.
using MachineBrickView = RidingBrick;
using ProductView = RidingBrick;

}  // namespace pebblor
