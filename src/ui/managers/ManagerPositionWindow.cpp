/*
 * Shows the current world's manager positions in a loop list, with the purchase cell behind them.
 * OnPreOpen picks the group that the other steps read, so it has to run before InitMsg, which
 * draws the list. The loop list calls back for each cell it fills, and the tutorial finger is
 * aimed again after each of those calls.
 */
#include "ui/managers/ManagerPositionWindow.h"

#include "model/managers/ManagerCardMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/QelUILoopList.h"

namespace pebblor {

void ManagerPositionWindow::InitCtrl() {
  Bind(m_loopList, "Root/bg/Box_Managers");
  m_loopList->Init(GetNode().Get<RectTransform>("Root/bg/Box_Managers/list/Manager01"));
  m_extra.Init(GetNode().Get("Root/bg/Box_Managers/list/Extra"), [this] { RefreshList(); });
  m_finger.Init(GetNode());
  OnSilentClick("Root/bg/Title/Btn_closed", [this] { CloseWindow(); });
}

void ManagerPositionWindow::OnPreOpen() {
  m_worldGroup = ManagerCardMgr::Instance().GetWorldGroup(WorldMgr::Instance().CurWorldID());
}

void ManagerPositionWindow::InitMsg() {
  m_loopList->InitMsg([this](QelUILoopListCellView& cell) { LoopListUpdate(cell); });
  m_listeners.Add(SendType::MgrCardAssignChange, this, &ManagerPositionWindow::RefreshList);
  m_listeners.Add(SendType::MgrTutorialChange, this, &ManagerPositionWindow::RefreshTutorial);
  RefreshList();
}

void ManagerPositionWindow::ClearMsg() { m_loopList->ClearMsg(); }

// Also runs after a purchase, when the count has grown, so the size is set again before the cells
// are redrawn.
void ManagerPositionWindow::RefreshList() {
  m_loopList->ShowList(m_worldGroup->PosList().size());
  m_extra.Show(*m_worldGroup);
  m_loopList->RefreshList(true);
}

void ManagerPositionWindow::LoopListUpdate(QelUILoopListCellView& cell) {
  // A view is built in place the first time its node turns up and is found again afterwards, so
  // the taps are bound once per node however often the cell changes position.
  ManagerPanelView& view = m_viewDic.try_emplace(cell.Child(), *cell.Child()).first->second;
  view.SetPosInfo(m_worldGroup->PosList().at(m_loopList->IndexOf(cell)));
  RefreshTutorial();
}

void ManagerPositionWindow::RefreshTutorial() const {
  const bool hiring = ManagerCardMgr::Instance().TutorialType() == MgrTutorialType::HireMgr;
  // The finger is shown only while the new managers are enabled and the tutorial is at the hiring
  // step; in other cases null takes it away.
  m_finger.PointAt(ManagerCardMgr::IsNewMgrEnable() && hiring ? FirstVacantCell() : nullptr);
}

// Searches only the cells in use, since views of other nodes may hold old positions. A cell that
// has no view yet is passed over.
Node* ManagerPositionWindow::FirstVacantCell() const {
  for (const QelUILoopListCellView* cell : m_loopList->InUseCellList()) {
    const auto view = m_viewDic.find(cell->Child());
    if (view != m_viewDic.end() && view->second.IsVacant()) return cell->Child();
  }
  return nullptr;
}

}  // namespace pebblor
