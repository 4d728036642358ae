#pragma once

namespace pebblor {

class LinePathProxy;
class Node;

// A lump of sand that rides up a dredger's chute. It is only for show: the dredger counts its own load.
class ShipProductView {
 public:
  explicit ShipProductView(LinePathProxy& chute) : m_chute(&chute) {}

  bool InUse() const { return m_model != nullptr; }
  // Takes a model from the pool and puts it at the foot of the chute.
  void Launch();
  // True when it has just reached the top, and given its model back.
  bool m_Update();
  void Recycle();

 private:
  void Place();

  LinePathProxy* m_chute;
  Node* m_model = nullptr;
  float m_curTime = 0;
};

}  // namespace pebblor
