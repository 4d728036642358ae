#pragma once

#include <vector>

namespace pebblor {

class Node;
class ParticleSystem;
class SandPileView;
class ShipView;

// One spout of the refill ship. It fills its piles as the ship carries it over them towards -x.
class ShipSandOutlet {
 public:
  // The spout opens `offset` before it reaches a pile, so that the first sand has landed by then.
  ShipSandOutlet(ShipView& ship, Node& spout, float offset);

  // All its piles are poured over the stretch of the last one set.
  void SetPile(SandPileView& pile);
  bool HasPiles() const { return !m_pileViews.empty(); }
  void m_Update();
  // Forgets its piles and closes.
  void Recycle();

 private:
  void OpenOutlet(bool open);

  ShipView* m_ship;
  Node* m_spout;
  std::vector<ParticleSystem*> m_psList;
  std::vector<SandPileView*> m_pileViews;
  // The world x at which filling starts, and the length of the stretch.
  float m_startX = 0;
  float m_total = 0;
  float m_offset;
  bool m_isWorking = false;
};

}  // namespace pebblor
