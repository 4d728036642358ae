/*
 * Lists the positions of one manager type with one view per row, and redraws them all on opening,
 * after a purchase and when an assignment changes.
 */
#include "ui/managers/ManagerPanel.h"

#include "model/managers/ManagerCardMgr.h"
#include "platform/core/Node.h"

namespace pebblor {

void ManagerPanel::Init(ManagerCardType type) {
  m_type = type;
  m_rows = RowList(GetNode().Get("list/Manager01"));
  m_extra.Init(GetNode().Get("list/Extra"), [this] { Refresh(); });
}

void ManagerPanel::OnPreOpen() { Refresh(); }

void ManagerPanel::InitMsg() { m_listeners.Add(SendType::MgrCardAssignChange, this, &ManagerPanel::Refresh); }

void ManagerPanel::Refresh() {
  ManagerCardGroup* group = ManagerCardMgr::Instance().GetGroup(m_type);
  if (!group) return;
  auto& positions = group->PosList();
  // The callback adds a view for a new cell, and the loop below needs m_viewList to hold one for
  // each position, in the same order.
  m_rows.Show(positions.size(), [this](Node& cell) { m_viewList.emplace_back(cell); });
  for (std::size_t i = 0; i < positions.size(); ++i) m_viewList[i].SetPosInfo(positions[i]);
  m_extra.Show(*group);
}

}  // namespace pebblor
