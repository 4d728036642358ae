/*
 * Shows one scrolling page of chests and time warps under a top panel. OpenWindow leaves the
 * wanted group on the single instance, OnPreOpen rewinds the scroll and fills both lists, and
 * OnOpen starts a routine that scrolls to the group a frame later. While the listeners are in
 * place, item messages refill the lists.
 */
#include "ui/shop/ShopWindow.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "ui/hud/TopPanel.h"
#include "ui/shop/ChestPanel.h"
#include "ui/shop/TimeWarpPanel.h"

namespace pebblor {
namespace {

// Keeps a heading clear of the awning.
constexpr float kGroupMargin = 24;

}  // namespace

void ShopWindow::OpenWindow(ShopPageType pageType) {
  // Stored before Open, because the routine that OnOpen starts reads it from the instance.
  Instance().m_pageType = pageType;
  Open();
}

void ShopWindow::InitCtrl() {
  const Node& node = GetNode();
  Bind(m_scroll, "Root/Scroll");
  m_topPanel = &node.Get("Root/Top/TopPanel").AddComponent<TopPanel>();
  m_topPanel->InitCtrl(false);
  m_chestPanel = &node.Get("Root/Scroll/groups/Chest").AddComponent<ChestPanel>();
  m_timeWarp = &node.Get("Root/Scroll/groups/TimeWarp").AddComponent<TimeWarpPanel>();
  CloseOnClick("Root/Top/Btn_closed");
}

void ShopWindow::OnPreOpen() {
  m_scroll->ScrollToStart();
  m_topPanel->OnPreOpen();
  Refresh();
}

void ShopWindow::InitMsg() {
  m_topPanel->InitMsg();
  m_listeners.Add(SendType::UseItemChange, this, &ShopWindow::Refresh);
  m_listeners.Add(SendType::UnLockItemSuccess, this, &ShopWindow::Refresh);
  m_listeners.Add(SendType::FreeChestChange, m_chestPanel, &ChestPanel::RefreshList);
}

void ShopWindow::OnOpen() { StartRoutine(ScrollToPage()); }

void ShopWindow::ClearMsg() { m_topPanel->ClearMsg(); }

void ShopWindow::Refresh() {
  m_chestPanel->RefreshList();
  m_timeWarp->RefreshList();
}

Routine ShopWindow::ScrollToPage() {
  // Rows made by Refresh need a layout pass before the group's position can be relied on.
  co_await EndOfFrame{};
  // Taking the page leaves None behind, so one request scrolls the window once.
  const ShopPageType page = std::exchange(m_pageType, ShopPageType::None);
  if (page == ShopPageType::None) co_return;
  const Node& group = page == ShopPageType::Chest ? m_chestPanel->GetNode() : m_timeWarp->GetNode();
  m_scroll->ScrollTo(group.Get<RectTransform>(""), kGroupMargin);
}

}  // namespace pebblor
