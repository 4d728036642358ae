/*
 * Builds a view per chest kind on sale and keeps it in step with ChestMgr. The panel makes the
 * views at the first RefreshList and redraws them at later ones; a view redraws itself after its
 * own buying or opening. While no free chests are left, OnUpdate also redraws the free one at
 * intervals to run its countdown, and that redraw makes the refill when it is due.
 */
#include "ui/shop/ChestPanel.h"

#include "framework/AcNumMgr.h"
#include "framework/SoundMgr.h"
#include "framework/TimeText.h"
#include "framework/tables/RefLanguage.h"
#include "model/ads/QelAdMgr.h"
#include "model/chests/ChestMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/MsgTipWindow.h"

namespace pebblor {

ChestView::ChestView(Node& go, ChestInfo& chestInfo)
    : GroupItemView(go),
      m_chestInfo(chestInfo),
      m_btnOpen(go.Get("BG/btnOpen")),
      m_txtMul(go.Get<Text>("BG/btnOpen/Image/txtMul")),
      m_timeLock(go.Get("BG/TimeLock")),
      m_txtLockTime(go.Get<Text>("BG/TimeLock/txtTime")),
      m_txtCash(go.Get<Text>("BG/cash/Image/Text")) {
  const RefChest& row = chestInfo.Ref();
  Util::OnClick(m_btnOpen.Get<Button>(""), [this] { OnOpenClick(); });
  Util::SetSprite(&m_imgIcon, row.iconStr);
  m_timeLock.SetActive(false);
  // For the free chest, RefreshFree replaces this price with the count of chests left.
  m_txtCost.SetText(FormatNumber(row.baseCost));
  go.Get<Text>("BG/card/Image/Text").SetText(FormatNumber(row.cardCount));
}

bool ChestView::IsFree() const { return m_chestInfo.Ref().chestRarity == ChestRarity::Free; }

void ChestView::Refresh() {
  const int owned = m_chestInfo.ChestCount();
  Util::SetText(&m_txtTitle, "{0} Chest", RefLanguage::GetValue(EnumName(m_chestInfo.Ref().chestRarity)));
  // Buy and open buttons take turns: with 3 chests owned the buy button is hidden and the open
  // button shows 3.
  m_button.SetActive(owned == 0);
  m_btnOpen.SetActive(owned > 0);
  m_txtMul.SetText(FormatNumber(owned));
  m_txtCash.SetText(AcNumMgr::ACNum(m_chestInfo.GetCashReward()));
  if (IsFree()) RefreshFree();
}

void ChestView::RefreshFree() const {
  ChestMgr& chests = ChestMgr::Instance();
  // First, as it makes the refill when that is due.
  m_txtLockTime.SetText(HoursText(static_cast<double>(chests.GetRefreshTime())));
  Util::SetText(&m_txtCost, "Free[{0}/{1}]", chests.FreeCount(), ChestMgr::kMaxFreeCount);
  // The day's last chest can still be opened.
  m_timeLock.SetActive(chests.FreeCount() == 0 && m_chestInfo.ChestCount() == 0);
}

void ChestView::OnClick() {
  SoundMgr::PlayClick();
  if (IsFree()) {
    if (ChestMgr::Instance().FreeCount() == 0) return;
    QelAdMgr::Instance().ShowRewardAD("FreeChest", [this] {
      ChestMgr::Instance().GetFreeChest(false);
      Refresh();
    });
  } else if (m_chestInfo.CanBuy()) {
    m_chestInfo.BuyChest();
    Refresh();
  } else {
    MsgTipWindow::ShowTip("Not much diamonds");
  }
}

void ChestView::OnOpenClick() {
  m_chestInfo.OpenChest(false);
  Refresh();
}

void ChestPanel::RefreshList() {
  if (m_viewList.empty()) MakeViews();
  for (ChestView& view : m_viewList) view.Refresh();
  m_refreshTimer.Reset();
}

void ChestPanel::OnUpdate() {
  // Once a refill raises FreeCount above 0, the redrawing stops by itself.
  if (m_freeChest && ChestMgr::Instance().FreeCount() == 0 && m_refreshTimer.Tick()) m_freeChest->Refresh();
}

void ChestPanel::MakeViews() {
  ChestMgr& chests = ChestMgr::Instance();
  const Node& itemParent = GetNode().Get("plane");
  for (const auto& [rarity, chest] : chests.ChestInfoDic()) {
    if (rarity == ChestRarity::FreeMgr) continue;
    // The index counts the views made so far, not the table's rows, so the skipped kind leaves no
    // gap among the children.
    Node& item = itemParent.Child(static_cast<int>(m_viewList.size()));
    // A deque leaves its elements in place as it grows, so m_freeChest and the button handlers'
    // pointers stay valid.
    ChestView& view = m_viewList.emplace_back(item, *chests.GetChestInfo(rarity));
    if (view.IsFree()) m_freeChest = &view;
  }
}

}  // namespace pebblor
