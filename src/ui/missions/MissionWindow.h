/*
 * Declares the window that lists the missions; m_rows manages the row nodes and m_viewList holds
 * their views, matched to the mission slots by position.
 */
#pragma once

#include <vector>

#include "framework/windows/BaseWindow.h"
#include "ui/missions/MissionView.h"
#include "ui/widgets/RowList.h"

namespace pebblor {

// The world's three missions, and the bonus for finishing them all.
class MissionWindow : public BaseWindowWrapper<MissionWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override { Refresh(); }
  void InitMsg() override;

  void Refresh();
  void RefreshViews();
  void AddView(Node& row);
  void OnViewClick(MissionInfo& mission, const Node& button);

  RowList m_rows;
  // Views are added but never removed, so an index into it stays valid.
  std::vector<MissionView> m_viewList;
  Text* m_txtTotalReward = nullptr;
  Node* m_txtHint = nullptr;
  Node* m_btnCollect = nullptr;
  Node* m_btnAD = nullptr;
};

}  // namespace pebblor
