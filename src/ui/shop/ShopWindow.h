/*
 * Declares the shop window and the page values by which a caller picks the group it opens at.
 */
#pragma once

#include "framework/windows/BaseWindow.h"

namespace pebblor {

class ChestPanel;
class ScrollView;
class TimeWarpPanel;
class TopPanel;

enum class ShopPageType { None = 0, Chest = 3, TimeWarp = 5 };

// The shop: chests and time warps.
class ShopWindow : public BaseWindowWrapper<ShopWindow> {
 public:
  // Scrolled to that group of goods.
  static void OpenWindow(ShopPageType pageType = ShopPageType::None);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void OnOpen() override;
  void ClearMsg() override;

  void Refresh();
  Routine ScrollToPage();

  ScrollView* m_scroll = nullptr;
  TopPanel* m_topPanel = nullptr;
  ChestPanel* m_chestPanel = nullptr;
  TimeWarpPanel* m_timeWarp = nullptr;
  // Carries the request from OpenWindow to ScrollToPage, which puts it back to None; with None the
  // list stays at its start.
  ShopPageType m_pageType = ShopPageType::None;
};

}  // namespace pebblor
