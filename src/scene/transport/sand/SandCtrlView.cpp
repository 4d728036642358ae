/*
 * Hands out piles to excavators and excavators to trucks. An excavator gets its pile already
 * reserved; one that is full joins a waiting list, and a truck's request takes it off again. Init
 * has to come before RefreshExcavators, as it sets the info from which the bought count is read.
 */
#include "scene/transport/sand/SandCtrlView.h"

#include <algorithm>
#include <functional>

#include "model/areas/sand/SandMgr.h"
#include "scene/NodeQuery.h"
#include "scene/WorldModel.h"
#include "scene/transport/sand/ExcavatorView.h"
#include "scene/transport/sand/SandGroupView.h"
#include "scene/transport/sand/SandPileView.h"
#include "scene/transport/sand/ShipView.h"

namespace pebblor {

void SandCtrlView::Init() {
  // The info is taken at each call, but the nodes are bound once, as a second pass would list the
  // groups twice.
  m_curSandInfo = SandMgr::Instance().CurInfo();
  if (IsBound()) return;
  BindArea(AreaType::Sand);
  BindWorkplaces();
}

void SandCtrlView::BindWorkplaces() {
  for (Node* group : ChildrenNamed(GetNode(), "Group")) {
    // The index equals the group's place in the list, which is where GetEmptyGroup looks for an
    // id.
    m_groupViews.push_back(Attach<SandGroupView>(*group, static_cast<int>(m_groupViews.size())));
  }
  m_shipView = Attach<ShipView>(GetNode().Get("ShipRoot"), *this);
}

void SandCtrlView::Recycle() {
  for (SandGroupView* group : m_groupViews) group->Recycle();
  for (ExcavatorView* excavator : m_excavatorViews) excavator->Recycle();
  m_excavatorViews.clear();
  m_waitUnloadList.clear();
  if (m_shipView) m_shipView->Recycle();
}

void SandCtrlView::RefreshExcavators() {
  // At a change of world the new world's messages can come before the model is swapped.
  if (m_curSandInfo != SandMgr::Instance().CurInfo()) return;
  const int count = m_curSandInfo->GetLv(SandDataType::ExcavatorCount);
  while (std::ssize(m_excavatorViews) < count) m_excavatorViews.push_back(&SpawnExcavator());
  for (ExcavatorView* excavator : m_excavatorViews) excavator->RefreshData();
}

ExcavatorView& SandCtrlView::SpawnExcavator() {
  return *Attach<ExcavatorView>(SpawnWorldModel("Excavator", "Excavator", GetNode()), *this);
}

SandPileView* SandCtrlView::GetCanUsePile(bool init) {
  // The first pass takes only full piles, so an empty one in the first group can't win over a full
  // one in the second. Without `init` the second pass merely repeats the first.
  for (const bool anyFill : {false, init}) {
    for (const SandGroupView* group : m_groupViews) {
      if (SandPileView* pile = group->GetCanUsePile(anyFill)) {
        pile->SetInUse(true);
        return pile;
      }
    }
  }
  return nullptr;
}

void SandCtrlView::AddWaitUnload(ExcavatorView& excavator) {
  if (std::ranges::count(m_waitUnloadList, &excavator) == 0) m_waitUnloadList.push_back(&excavator);
}

ExcavatorView* SandCtrlView::CanUseExcavator() {
  std::vector<ExcavatorView*> candidates = m_waitUnloadList;
  if (candidates.empty()) {
    candidates = m_excavatorViews;
    // Sorting a copy leaves the bought order intact. Equal loads keep that order: 2, 5, 5 puts the
    // second bought first, then the third.
    std::ranges::stable_sort(candidates, std::greater(), &ExcavatorView::CurSandCount);
  }
  const auto chosen = std::ranges::find_if(candidates, &ExcavatorView::AwaitsTruck);
  if (chosen == candidates.end()) return nullptr;
  // Does nothing when the chosen one was not on this list.
  std::erase(m_waitUnloadList, *chosen);
  return *chosen;
}

void SandCtrlView::SetShipWork() {
  if (m_shipView) m_shipView->StartWork();
}

SandGroupView* SandCtrlView::GetEmptyGroup() const {
  const auto group = std::ranges::find_if(m_groupViews, &SandGroupView::IsEmpty);
  return group != m_groupViews.end() ? *group : nullptr;
}

SandGroupView* SandCtrlView::GetEmptyGroup(int id) const {
  return id < std::ssize(m_groupViews) && m_groupViews[id]->IsEmpty() ? m_groupViews[id] : nullptr;
}

}  // namespace pebblor
