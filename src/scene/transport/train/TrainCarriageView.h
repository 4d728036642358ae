#pragma once

#include <vector>

#include "platform/core/Node.h"

namespace pebblor {

class TrainView;

// A wagon, with a place for a brick at each node below it that is tagged "Brick".
class TrainCarriageView {
 public:
  TrainCarriageView(TrainView& train, Node& go);

  Vec3 Position() const { return m_go->Position(); }
  // A forklift has reserved it.
  bool InUse() const { return m_inUse; }
  bool IsFull() const { return m_curBrick >= std::ssize(m_baseBrickList); }

  // Reserves it, or releases it and loads the bricks. During an order it does neither.
  void Use(bool use, int brickTypeID = 1, int brickCount = 0);
  // Empties and releases it.
  void Reset();

 private:
  void AddBrick(int typeID, int count);

  TrainView* m_trainView;
  Node* m_go;
  bool m_inUse = false;
  int m_curBrick = 0;
  std::vector<Node*> m_baseBrickList;
  std::vector<Node*> m_addBrickList;
};

}  // namespace pebblor
