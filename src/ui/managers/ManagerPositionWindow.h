/*
 * Declares the window that lists a world's manager positions, keeping one view for each cell node
 * that the loop list hands out.
 */
#pragma once

#include <map>

#include "framework/windows/BaseWindow.h"
#include "ui/managers/BuyPositionCell.h"
#include "ui/managers/ManagerPanelView.h"
#include "ui/widgets/TutorialFinger.h"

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
  void LoopListUpdate(QelUILoopListCellView& cell);
  void RefreshTutorial() const;
  Node* FirstVacantCell() const;

  QelUILoopList* m_loopList = nullptr;
  BuyPositionCell m_extra;
  // Keyed by the cell's child node. The views hand their own address to tap handlers, and map
  // entries do not move when others are added.
  std::map<const Node*, ManagerPanelView> m_viewDic;
  TutorialFinger m_finger;
  // Not owned. It is looked up again at each opening, because the current world may have changed.
  ManagerPositions* m_worldGroup = nullptr;
};

}  // namespace pebblor
