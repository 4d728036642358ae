#pragma once

#include <vector>

#include "framework/PointData.h"
#include "platform/core/Component.h"
#include "platform/motion/Tween.h"

namespace pebblor {

// One brick of a forklift's stack, which can fly to the house being built.
class BrickPileBrickView {
 public:
  explicit BrickPileBrickView(Node& brick) : m_tr(&brick), m_defaultPoint(PointData::Local(brick)) {}

  void Show(bool show) { m_tr->SetActive(show); }
  void Fly(Vec3 targetPos, float flyTime);
  // Ends a flight, and hides the brick at its place in the stack.
  void Reset();

 private:
  Node* m_tr;
  PointData m_defaultPoint;
  Node* m_trailGo = nullptr;
  Tween m_tweener;
};

// The stack of bricks on a forklift. It shows as many of the load as its template has.
class BrickPileProxy : public Component {
 public:
  void ShowBrick(int count);
  // One after another, so that the last has landed within `maxTime` seconds.
  void FlyToBuilding(float maxTime);
  void Recycle();

 private:
  void OnCreate() override;

  Routine Throw(float gap);

  std::vector<BrickPileBrickView> m_brickList;
  int m_curShowCount = 0;
  RoutineHandle m_coDelay;
};

}  // namespace pebblor
