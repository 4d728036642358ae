#pragma once

#include <deque>

#include "framework/IntervalTimer.h"
#include "platform/core/Component.h"
#include "ui/shop/GroupItemView.h"

namespace pebblor {

class ChestInfo;

// A kind of chest: its price or, while the player owns any, the button that opens one.
class ChestView : public GroupItemView {
 public:
  ChestView(Node& go, ChestInfo& chestInfo);

  bool IsFree() const;
  void Refresh() override;

 private:
  void OnClick() override;
  void OnOpenClick();
  void RefreshFree() const;

  ChestInfo& m_chestInfo;
  Node& m_btnOpen;
  Text& m_txtMul;
  Node& m_timeLock;
  Text& m_txtLockTime;
  Text& m_txtCash;
};

// The shop's chests. Its "plane" has a child for each kind on sale, in the order of the table.
class ChestPanel : public Component {
 public:
  void RefreshList();

 private:
  void OnUpdate() override;
  void MakeViews();

  std::deque<ChestView> m_viewList;
  ChestView* m_freeChest = nullptr;
  IntervalTimer m_refreshTimer;
};

}  // namespace pebblor
