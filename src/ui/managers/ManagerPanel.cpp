#include "ui/managers/ManagerPanel.h"

#include "model/managers/ManagerCardMgr.h"
#include "platform/core/Node.h"

namespace pebblor {

void ManagerPanel::Init(ManagerCardType type) {
  m_type = type;
  m_viewTemplate = &GetNode().Get("list/Manager01");
  m_viewTemplate->SetActive(false);
  m_extra.Init(GetNode().Get("list/Extra"), [this] { Refresh(); });
}

void ManagerPanel::OnPreOpen() { Refresh(); }

void ManagerPanel::InitMsg() { m_listeners.Add(SendType::MgrCardAssignChange, this, &ManagerPanel::Refresh); }

void ManagerPanel::Refresh() {
  ManagerCardGroup* group = m_viewTemplate ? ManagerCardMgr::Instance().GetGroup(m_type) : nullptr;
  if (!group) return;
  auto& positions = group->PosList();
  while (m_viewList.size() < positions.size()) m_viewList.emplace_back(m_viewTemplate->Clone(m_viewTemplate->Parent()));
  for (std::size_t i = 0; i < m_viewList.size(); ++i) {
    i < positions.size() ? m_viewList[i].SetPosInfo(positions[i]) : m_viewList[i].ClearData();
  }
  m_extra.Show(*group);
}

}  // namespace pebblor
