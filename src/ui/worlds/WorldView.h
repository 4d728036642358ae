#pragma once

namespace pebblor {

class Node;
class WorldInfo;

// One world's row in the list of worlds.
class WorldView {
 public:
  WorldView(Node& go, const WorldInfo& worldInfo);

  // Shows the price, the way there, or that the player is there.
  void RefreshButtons();

 private:
  const WorldInfo* m_worldInfo;
  Node* m_btnGo = nullptr;
  Node* m_btnNow = nullptr;
  Node* m_btnUnlock = nullptr;
  Node* m_imgBtnLock = nullptr;
};

}  // namespace pebblor
