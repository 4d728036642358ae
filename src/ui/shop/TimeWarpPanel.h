#pragma once

#include <deque>

#include "platform/core/Component.h"
#include "ui/shop/GroupItemView.h"

namespace pebblor {

class ShopItemInfo;

// A time warp: the gold of some minutes' income, for diamonds. Its picture is "time_warp_" with the item's id.
class TimeWarpView : public GroupItemView {
 public:
  TimeWarpView(Node& go, ShopItemInfo& info);

  void Refresh() override;

 private:
  void OnClick() override;

  ShopItemInfo& m_info;
};

// The shop's time warps, each a copy of "plane/item".
class TimeWarpPanel : public Component {
 public:
  void RefreshList();

 private:
  void MakeViews();

  std::deque<TimeWarpView> m_viewList;
};

}  // namespace pebblor
