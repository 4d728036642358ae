#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "framework/bus/Send.h"
#include "model/shop/ShopItemInfo.h"

namespace pebblor {

// The catalogue of the item shop.
class ShopMgr : public Singleton<ShopMgr> {
 public:
  void Init();

  // In table order.
  std::vector<ShopItemInfo*> GetTypeList(ItemType type);
  // Null for an id without a row.
  ShopItemInfo* GetItemInfo(int itemId);
  // The item in use; 0 for none.
  int UseItemId() const;

  // Logs an error when there is no such item or its condition is not met.
  void TryUnLockItem(int itemId);

 private:
  void OnTaskComplete(int taskId);

  std::vector<ShopItemInfo> m_items;
  Listeners m_listeners;
};

}  // namespace pebblor
