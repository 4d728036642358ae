#pragma once

#include <map>

#include "framework/windows/BaseWindow.h"
#include "ui/managers/BuyPositionCell.h"
#include "ui/managers/ManagerPanelView.h"

namespace pebblor {

class QelUILoopList;
class QelUILoopListCellView;

// The current world's shared manager positions, and the offer of one more.
class ManagerPositionWindow : public BaseWindowWrapper<ManagerPositionWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void RefreshList();
  void RefreshCells();
  void LoopListUpdate(QelUILoopListCellView& cell);
  void RefreshTutorial();
  Node* FirstVacantCell() const;

  QelUILoopList* m_loopList = nullptr;
  BuyPositionCell m_extra;
  std::map<const Node*, ManagerPanelView> m_viewDic;
  Node* m_tutorialTr = nullptr;
  ManagerPositions* m_worldGroup = nullptr;
};

}  // namespace pebblor
