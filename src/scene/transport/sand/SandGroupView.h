#pragma once

#include <span>
#include <vector>

#include "platform/core/Component.h"

namespace pebblor {

class SandPileView;

// Piles side by side, which share a truck lane and are refilled together: the children with "Pile" in their names.
class SandGroupView : public Component {
 public:
  void Init(int index);
  void Recycle();

  int Index() const { return m_index; }
  std::span<SandPileView* const> PileList() const { return m_pileList; }
  // Vehicles enter and leave the group here.
  Vec3 ExitPos() const { return m_exitPos; }

  // The first free pile that is full, or with `init` the first free one. Null when there is none.
  SandPileView* GetCanUsePile(bool init) const;
  bool IsEmpty() const;
  // Calls for the refill ship once no pile is full.
  void CheckAllPile() const;

 private:
  int m_index = 0;
  std::vector<SandPileView*> m_pileList;
  Vec3 m_exitPos{0};
};

}  // namespace pebblor
