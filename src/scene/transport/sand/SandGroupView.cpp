/*
 * Gathers a group's piles, and sends for the refill ship when the last full one has been dug out.
 */
#include "scene/transport/sand/SandGroupView.h"

#include <algorithm>

#include "scene/NodeQuery.h"
#include "scene/transport/sand/SandCtrl.h"
#include "scene/transport/sand/SandPileView.h"

namespace pebblor {

void SandGroupView::Init(int index) {
  m_index = index;
  m_exitPos = GetNode().Get("Exit").Position();
  for (Node* pile : ChildrenNamed(GetNode(), "Pile")) m_pileList.push_back(&pile->AddMissingComponent<SandPileView>());
  // This needs its own loop, because a pile emptied in its Init calls CheckAllPile. With the list
  // still growing, the first of three would already make the group look empty and call the ship;
  // now only the third does.
  for (SandPileView* pile : m_pileList) pile->Init(*this);
}

void SandGroupView::Recycle() {
  for (SandPileView* pile : m_pileList) pile->Recycle();
}

SandPileView* SandGroupView::GetCanUsePile(bool init) const {
  for (SandPileView* pile : m_pileList) {
    if (!pile->InUse() && (init || pile->IsFull())) return pile;
  }
  return nullptr;
}

bool SandGroupView::IsEmpty() const { return std::ranges::none_of(m_pileList, &SandPileView::IsFull); }

void SandGroupView::CheckAllPile() const {
  if (!IsEmpty()) return;
  SandCtrl::Instance().SetShipWork();
  Log::Info("【SandGroup】Cur group all sand pile empty");
}

}  // namespace pebblor
