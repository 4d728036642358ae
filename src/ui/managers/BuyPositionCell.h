#pragma once

#include "platform/base/Signal.h"

namespace pebblor {

class Image;
class ManagerPositions;
class Node;
class Shadow;
class Text;

// The last cell of a grid of manager positions, which sells one more.
class BuyPositionCell {
 public:
  // `onBought` runs after each purchase.
  void Init(Node& cell, Action onBought);
  // Moves the cell behind the others, and hides it when there is no position left to sell.
  void Show(ManagerPositions& positions);

 private:
  void OnExtraClick();

  Node* m_extraMgrTr = nullptr;
  Image* m_imgExtraBtn = nullptr;
  Shadow* m_shadowExtraBtn = nullptr;
  Text* m_txtCost = nullptr;
  ManagerPositions* m_positions = nullptr;
  Action m_onBought;
};

}  // namespace pebblor
