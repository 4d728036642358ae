/*
 * Lists the time warps on sale and sells them. The panel makes its views on the first refresh and
 * keeps them; later refreshes renew just the reward text, while picture, description and cost stay
 * as the constructor set them.
 */
#include "ui/shop/TimeWarpPanel.h"

#include "framework/AcNumMgr.h"
#include "model/shop/ShopMgr.h"
#include "platform/ui/Text.h"
#include "ui/MsgTipWindow.h"
#include "ui/rewards/RewardEffects.h"
#include "ui/widgets/RowList.h"

namespace pebblor {
namespace {

constexpr int kFlyCoinCount = 20;

}  // namespace

TimeWarpView::TimeWarpView(Node& go, ShopItemInfo& info) : GroupItemView(go), m_info(info) {
  const RefShop& row = info.Ref();
  Util::SetSprite(&m_imgIcon, Format("time_warp_{0}", row.itemId));
  go.Get<Text>("BG/bg/txtMul").SetText(row.desc);
  m_txtCost.SetText(FormatNumber(row.param));
}

void TimeWarpView::Refresh() { m_txtTitle.SetText(AcNumMgr::ACNum(m_info.GetCashReward())); }

// When the item cannot be unlocked, the tip appears for diamond items alone; a tap on another kind
// does nothing.
void TimeWarpView::OnClick() {
  if (m_info.CanUnLock()) {
    m_info.UnLock();
    FlyToWallet(CurrencyType::Cash, m_go, kFlyCoinCount);
  } else if (m_info.Ref().unLockType == UnLockType::Diamond) {
    MsgTipWindow::ShowTip("Not much diamonds");
  }
}

void TimeWarpPanel::RefreshList() {
  if (m_viewList.empty()) MakeViews();
  for (TimeWarpView& view : m_viewList) view.Refresh();
}

void TimeWarpPanel::MakeViews() {
  RowList rows(GetNode().Get("plane/item"));
  for (ShopItemInfo* item : ShopMgr::Instance().GetTypeList(ItemType::TimeWarp)) {
    // Adding at the end of a deque does not move the earlier views.
    m_viewList.emplace_back(rows.Add(), *item);
  }
}

}  // namespace pebblor
